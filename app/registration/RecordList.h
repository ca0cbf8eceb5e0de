#pragma once
// The registered data's record list read from a point data or list file.
#include "app/registration/RegisteredData.h"

#include <string>

// how "first": the file's records from the list's start; anything else: appended after the
// current end mark (a list without one counts as full).
void LoadRecordList(RegisteredData& registered, const std::string& path, const std::string& how);
