/*
 * Copies through the NUL and returns its address, ready for appending.
 */
#include "textscan.h"

char* copyend(char* dest, const char* source) {
  while ((*dest = *source++)) dest++;
  return dest;
}
