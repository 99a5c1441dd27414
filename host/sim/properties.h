// The component's property texts, by name, shared by the component object
// (readProperty, writeProperty) and the simulated instance (lookupProperty).
#ifndef PROPERTIES_H
#define PROPERTIES_H

#include <map>
#include <string>

class Properties {
public:
  // The text of name, or null. The text stays put until name is set again.
  char* find(const char* name);
  void set(const std::string& name, const std::string& text) { values_[name] = text; }

private:
  std::map<std::string, std::string> values_;
};

#endif
