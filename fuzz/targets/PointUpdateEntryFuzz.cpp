// The update of registered points: the bytes become the point data file, which the update flow
// reads into the list of dialog 132 (each record's list text and fields as the dialog shows
// them), and whose first record, as the user would choose it, is deleted through the safe
// rewrite, which tells the records it left.
#include "app/registration/PointRecordText.h"
#include "app/registration/RecordList.h"
#include "fuzz/support/FuzzDocument.h"
#include "fuzz/support/FuzzScratch.h"
#include "userdata/KeyLineRewrite.h"
#include "userdata/RecordLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CVeldoranDoc& doc = vd::fuzz::document();
    const std::string dataFile = vd::fuzz::writeApplicationFile("Fuzz/history.dat", data, size);
    LoadRecordList(doc.registered, dataFile, "first");
    for (std::size_t i = 0; i < 64 && doc.registered.m_astrPointRecord[i] != kListEnd; ++i) {
        UpdateListText(doc.registered.m_astrPointRecord[i]);
        const PointEntryFields fields = UpdateFieldsOfRecord(doc.registered.m_astrPointRecord[i]);
        WithoutFieldBlanks(fields.name);
    }
    const std::string first = doc.registered.m_astrPointRecord[0];
    std::vector<std::string> left;
    if (first != kListEnd)
        RemoveChosenLine(dataFile, 0, first, nullptr, nullptr, &left);
    return 0;
}
