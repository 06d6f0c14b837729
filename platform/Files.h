#pragma once
// Whole-file reading for the small text files the program reads, and the
// host form of the Windows-style path texts the program builds.
#include <string>

// The path text as the host opens it: every "\" becomes "/", so names built
// as directory + "\Get.bmp" or "dir\errmsg\x.msg" name the same file here.
// Applying it twice changes nothing. Every file-opening helper below applies
// it itself; code that opens files by other means calls it first.
std::string HostPath(const std::string& path);

// The process's current directory as the system gives it (no trailing
// separator except for the root); empty when it cannot be read.
std::string GetCurrentDir();

// True when the path names an existing file that is not a directory.
bool FileExists(const std::string& path);

// The file's bytes; false when it cannot be opened or read (a directory,
// no permission, an I/O error), leaving content empty.
bool ReadWholeFile(const std::string& path, std::string& content);
