/*
 * Hands out two process-wide mutexes, each built on first use.
 */
#include "sessionlocks.h"

std::mutex& modelMaking() {
  static std::mutex lock;
  return lock;
}

std::mutex& screenPicture() {
  static std::mutex lock;
  return lock;
}
