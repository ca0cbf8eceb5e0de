#pragma once
// The place-name layer over the sheet map, drawn at the context's origin on the lent frame's
// block (or the free extent): the place names or public facilities the document's search asks for,
// searched in their table and drawn as symbols with optional labels (the result file written when
// one was chosen), or the results kept from the last search drawn again without the table.
struct RenderContext;
struct SearchDrawn;

// What the search found and drew; the view keeps it in the document's search.
SearchDrawn DrawPlaceNameSearch(const RenderContext& context);
// How many of the kept results were drawn.
int DrawKeptSearchResults(const RenderContext& context);
