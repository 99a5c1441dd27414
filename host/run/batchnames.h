// The names of a batch: a scenario's name, from its file, which an output
// option's name takes in place of "{name}" ("--csv out/{name}.csv"); the
// scenario files of a folder, in name order.
#ifndef BATCHNAMES_H
#define BATCHNAMES_H

#include <string>
#include <vector>

// What an output's name holds for the scenario's name.
extern const char* const SCENARIO_NAME_FIELD;   // "{name}"

// The scenario's name: its file's name, after the last '/' or '\', without
// ".txt" (in any case) at its end ("tests/a.b.txt": "a.b"; "run.scn":
// "run.scn").
std::string scenarioName(const std::string& file);

// Whether an output's name holds SCENARIO_NAME_FIELD.
bool namesTheScenario(const std::string& output);

// The output's name with each SCENARIO_NAME_FIELD replaced by name.
std::string withScenarioName(const std::string& output, const std::string& name);

// Whether a file's name (without its folder) is a scenario's: it ends in
// ".txt", in any case.
bool isScenarioFileName(const std::string& name);

// The scenario files among the names of a folder's files (folder as the
// user wrote it): those isScenarioFileName takes, in name order (byte by
// byte with the ASCII letters' case folded, then byte by byte), each after
// the folder and a separator ('\' when the folder is written with one and
// no '/', else '/'; none when it ends in one, or in ':' of a drive).
std::vector<std::string> scenariosOfFolder(const std::string& folder, std::vector<std::string> names);

#endif
