#include "fileclash.h"

#include "fileidentity.h"

namespace {

// The identities of files, in their order; false with the fault of the first
// that cannot be identified. With skipNoFolder, a file whose folder does not
// exist is left unknown (known[i] false) instead.
bool identifyAll(const std::vector<NamedFile>& files, bool skipNoFolder, std::vector<FileIdentity>& identities,
                 std::vector<bool>& known, FileFault& fault) {
  identities.resize(files.size());
  known.assign(files.size(), false);
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::string why;
    bool noFolder = false;
    known[i] = identifyFile(files[i].name, identities[i], why, &noFolder);
    if (!known[i] && !(skipNoFolder && noFolder)) {
      fault = FileFault{files[i].name, why};
      return false;
    }
  }
  return true;
}

}  // namespace

bool findClash(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs, FileFault& fault) {
  std::vector<FileIdentity> in, out;
  std::vector<bool> inKnown, outKnown;
  if (!identifyAll(inputs, false, in, inKnown, fault) || !identifyAll(outputs, true, out, outKnown, fault))
    return true;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (!outKnown[i]) continue;
    for (std::size_t j = 0; j < inputs.size(); ++j)
      if (sameFile(out[i], in[j])) {
        fault = FileFault{outputs[i].what, "would overwrite " + inputs[j].what + ", " + inputs[j].name +
                                               "; write it to another file"};
        return true;
      }
    for (std::size_t j = 0; j < i; ++j)
      if (outKnown[j] && sameFile(out[i], out[j])) {
        fault = FileFault{outputs[i].what,
                          "the same file as " + outputs[j].what + " writes; give each output a file of its own"};
        return true;
      }
  }
  return false;
}
