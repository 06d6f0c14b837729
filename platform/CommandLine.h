#pragma once
// The program's own arguments, kept as the operating system gave them before
// any toolkit looks at them, in the manner of the VCL's ParamStr/ParamCount.
#include <string>
#include <vector>

// Keeps argv[0..argc-1]; argv[0] is the program.
void SetCommandLine(int argc, const char* const* argv);
// Replaces the arguments after the program name (tests).
void SetParams(const std::vector<std::string>& params);

// Number of arguments after the program name.
int ParamCount();
// Argument index (0 the program); "" outside 0..ParamCount().
std::string ParamStr(int index);
