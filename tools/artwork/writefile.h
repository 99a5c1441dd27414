// Writing the generator's output files.
#pragma once

#include <string>

#include "bmpfile.h"

// Writes bytes as the whole file path (created or replaced); true on success.
bool writeFile(const std::string& path, const Bytes& bytes);
