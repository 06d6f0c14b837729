#pragma once
// Whole-file reading for the small text files the program reads.
#include <string>

// The file's bytes; false when it cannot be opened or read (a directory,
// no permission, an I/O error), leaving content empty.
bool ReadWholeFile(const std::string& path, std::string& content);
