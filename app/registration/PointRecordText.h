#pragma once
// The texts of the point registration and update flows: the record line written for a data
// point, a record's parts and fields as the update dialog (132) shows them, and the typed field
// that must not hold a blank (blanks separate a record's fields).
#include "dialogs/files/PointLineFiles.h"
#include "dialogs/files/PointListFile.h"

#include <string>

// The text from `from` up to the next separator (the rest when there is none); from moves past
// the separator, or to npos, after which every field is empty. RestFrom: the text from there on.
std::string NextField(const std::string& text, std::size_t& from, char separator);
std::string RestFrom(const std::string& text, std::size_t from);

// A single-byte blank typed into a name or item would shift the record's fields: it is written
// as its full-width form.
std::string WithoutFieldBlanks(const std::string& text);

// name, latitude, longitude, item, then the files (the picture first) when not empty, single
// blanks between, each file in the form every reader of the data file takes.
std::string PointRecordLine(const std::string& name, const std::string& latitude, const std::string& longitude,
                            const std::string& item, const LineFiles& files);

// A record cut at its first four blanks: name, latitude, longitude, item and the rest (the
// files); missing fields are empty.
struct PointRecordParts {
    std::string name;
    std::string latitude;
    std::string longitude;
    std::string item;
    std::string rest;
};
PointRecordParts SplitPointRecord(const std::string& record);

// A record's fields for the update dialog (132), each kept whole (a name or item may hold "/",
// "@" or "$"): an empty name or item shows "****"; the files as the line holds them, the text
// (whole, blanks and all) in the text field and the picture in the picture field.
PointEntryFields UpdateFieldsOfRecord(const std::string& record);
// What the update list shows of a record: its name, "/" and its item.
std::string UpdateListText(const std::string& record);
