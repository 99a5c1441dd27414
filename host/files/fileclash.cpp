#include "fileclash.h"

#include "fileidentity.h"

namespace {

// The identities of files, in their order; false with the fault of the first
// that cannot be identified.
bool identifyAll(const std::vector<NamedFile>& files, std::vector<FileIdentity>& identities, FileFault& fault) {
  identities.resize(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::string why;
    if (!identifyFile(files[i].name, identities[i], why)) {
      fault = FileFault{files[i].name, why};
      return false;
    }
  }
  return true;
}

}  // namespace

bool findClash(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs, FileFault& fault) {
  std::vector<FileIdentity> in, out;
  if (!identifyAll(inputs, in, fault) || !identifyAll(outputs, out, fault)) return true;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (std::size_t j = 0; j < inputs.size(); ++j)
      if (sameFile(out[i], in[j])) {
        fault = FileFault{outputs[i].what, "would overwrite " + inputs[j].what + ", " + inputs[j].name +
                                               "; write it to another file"};
        return true;
      }
    for (std::size_t j = 0; j < i; ++j)
      if (sameFile(out[i], out[j])) {
        fault = FileFault{outputs[i].what,
                          "the same file as " + outputs[j].what + " writes; give each output a file of its own"};
        return true;
      }
  }
  return false;
}
