// The files of a folder, as a batch of scenarios takes a folder named on the
// command line: the names of its files (not its folders), read through the
// wide calls so that every name arrives as it is.
#ifndef FOLDERFILES_H
#define FOLDERFILES_H

#include <string>
#include <vector>

// Whether name (UTF-8) names a folder that exists, links followed.
bool isFolder(const std::string& name);

// The names (UTF-8, without the folder) of the files in folder (UTF-8, as the
// user wrote it), in no particular order; sub-folders are left out, links to
// files are files. On success stores them, returns true. On failure stores
// why (the system's words, or "a name in it is not UTF-16: ...") and returns
// false.
bool folderFiles(const std::string& folder, std::vector<std::string>& names, std::string& why);

#endif
