// The system's own words for a Windows error code, for messages.
#ifndef SYSTEMERROR_H
#define SYSTEMERROR_H

#include <string>

// The system's text for the error code (GetLastError) in UTF-8, without its
// line end or final full stop; "error N" when the system has none.
std::string systemErrorText(unsigned long code);

#endif
