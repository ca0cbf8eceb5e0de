#pragma once
// What the map needs after a command on the document's parts that may show an entry: the
// document acts on it (CVeldoranDoc::RedrawAfterCommand).
enum class RedrawAfter {
    Nothing,
    Views,           // the repaint is set to a new screen: the views are updated
    PreviousDisplay, // a dialog erased the map: the previous display is restored
};
