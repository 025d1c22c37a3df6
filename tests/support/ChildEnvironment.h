#pragma once

#include <string>
#include <vector>

// The environment of a child process that ChildProcess::Run starts: the inherited one, less the
// stand-in's variables, plus variables ("NAME=value"), each in place of an inherited one of that name.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& inherited,
                                          const std::vector<std::string>& variables);
