#include "dialogs/files/FileKind.h"

#include "platform/text/StringOps.h"

int GetFileKind(const std::string& name)
{
    // Looked for anywhere in the name, not only at its end; a web page wins over everything,
    // then the first of these in this order.
    const std::string lowered = vd::toLowerAscii(name);
    const auto holds = [&](const char* what) { return lowered.find(what) != std::string::npos; };
    if (holds(".htm") || holds("http:"))
        return 10;
    static constexpr struct {
        const char* extension;
        int kind;
    } kKinds[] = {{".alb", 8}, {".pic", 4}, {".pcd", 3}, {".gif", 2}, {".jpg", 1}, {".bmp", 0}};
    for (const auto& k : kKinds)
        if (holds(k.extension))
            return k.kind;
    return 9;
}
