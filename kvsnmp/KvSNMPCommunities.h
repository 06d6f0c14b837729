#pragma once
// The built-in communities are settings: the environment variables
// VQR_READ_COMMUNITY and VQR_WRITE_COMMUNITY, "public" and "private" when unset.
#include <string>

std::string DefaultReadCommunity();
std::string DefaultWriteCommunity();
