#pragma once
// A guard before QDataStream reads a value stored as "@Variant(...)" or "@DateTime(...)": the stream
// names a list's length before its items and Qt reserves room for them all at once, so a damaged
// or hostile profile could make one line ask for gigabytes. The check walks the stream as Qt would
// read it and admits it only when every length fits in the bytes that follow and every value is of
// a kind it knows (numbers, texts, byte arrays, dates and times, points, sizes, rectangles, lines
// and their lists and maps). Private to the platform (Qt types).
#include <QByteArrayView>
#include <QDataStream>

namespace vd {

// Whether one variant can be read from `stream` at `version` (Qt_4_0 or Qt_5_6, the versions of the
// two forms) without a length that the bytes cannot hold. A stream that ends early is admitted:
// Qt stops where the bytes end.
bool variantStreamIsBounded(QByteArrayView stream, QDataStream::Version version);

} // namespace vd
