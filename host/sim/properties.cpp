/*
 * Finds a text without inserting it, giving its own writable characters.
 */
#include "properties.h"

char* Properties::find(const char* name) {
  if (!name) return nullptr;
  auto it = values_.find(name);
  return it == values_.end() ? nullptr : &it->second[0];
}
