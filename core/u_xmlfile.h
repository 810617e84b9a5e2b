#pragma once
// The program's XML state files: GBK on disk under the declaration
// <?xml version="1.0" encoding="GB2312"?>, read by decoding GBK before parsing, written
// whole and atomically. Values live in attributes, each read with a default.
#include <QDomDocument>
#include <QDomElement>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// A document holding only the declaration and an empty root element.
QDomDocument newxmldocument(const std::string& rootname);

// What a state file may hold, checked in one pass before its document is built, so that a
// damaged or hostile file costs time and memory in proportion to these and not to itself.
struct txmllimits {
    std::size_t maxbytes = std::size_t{64} << 20;
    int32_t maxdepth = 16;        // nested elements, the root counting 1
    int32_t maxchildren = 1000;   // element children of one element
    int32_t maxelements = 100000; // in the whole document
    int32_t maxattributes = 1000; // of one element
    std::size_t maxvaluebytes = std::numeric_limits<std::size_t>::max(); // of one attribute value, in UTF-8
};

// The document of a file; false with the reader's message in error (a missing, unreadable
// or irregular file, one past a limit, or text that is no well-formed XML), naming the line.
[[nodiscard]] bool readxmlfile(const std::string& path, QDomDocument& doc, std::string& error, const txmllimits& limits = {});

// Writes the document without indentation under the GB2312 declaration, each element's
// attributes in name order, replacing the file only when the whole text was written. A file
// that already holds exactly that text is left alone. False when it could not be written.
[[nodiscard]] bool savexmlfile(const std::string& path, const QDomDocument& doc);
// The bytes savexmlfile writes for the document.
std::string xmlbytes(const QDomDocument& doc);

// The element children of a node, in document order (text and comments skipped).
std::vector<QDomElement> xmlchildren(const QDomNode& node);

// The child element of that name, appended empty when there is none (in memory only).
QDomElement xmlnode(QDomElement parent, const QString& name);

// The element's names from the root down, joined by "/": where a fault was met.
std::string xmlelementpath(const QDomElement& e);

// Attribute values; the default when the element has no such attribute. A value of the
// wrong type raises an error naming the element and the attribute.
std::string readxmlattr(const QDomElement& e, const char* name, const std::string& def = {});
// A decimal int32; anything else raises econverterror.
int32_t readxmlint(const QDomElement& e, const char* name, int32_t def);
// An integer in 0..255; outside raises erangeerror.
uint8_t readxmlbyte(const QDomElement& e, const char* name, uint8_t def);
// "True" or "False" in any letter case, or a decimal number (0 false); anything else
// raises econverterror.
bool readxmlbool(const QDomElement& e, const char* name, bool def);

// Runs take on the value of attribute name (empty when there is none); a conversion or range
// error it raises is raised again naming the element and the attribute, as the readers above
// name theirs.
void takexmlattr(const QDomElement& e, const char* name, const std::function<void(const std::string&)>& take);

void writexmlattr(QDomElement& e, const char* name, const std::string& value);
void writexmlattr(QDomElement& e, const char* name, int32_t value);
// Booleans as "True" or "False".
void writexmlbool(QDomElement& e, const char* name, bool value);

// A str_num_param value: nine decimal integers joined by "\". Reading takes missing parts as
// 0 and ignores parts after the ninth; a part that is no number raises econverterror, more
// than 51 parts erangeerror.
using tnumparam = std::array<int32_t, 9>;
tnumparam readnumparam(const std::string& text);
std::string writenumparam(const tnumparam& parts);
