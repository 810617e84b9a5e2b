#pragma once
// The program's XML state files: GBK on disk under the declaration
// <?xml version="1.0" encoding="GB2312"?>, read by decoding GBK before parsing, written
// whole and atomically. Values live in attributes, each read with a default.
#include <QDomDocument>
#include <QDomElement>

#include <cstdint>
#include <string>
#include <vector>

// A document holding only the declaration and an empty root element.
QDomDocument newxmldocument(const std::string& rootname);

// The document of a file; false with the reader's message in error (a missing or
// unreadable file, or text that is no well-formed XML).
bool readxmlfile(const std::string& path, QDomDocument& doc, std::string& error);

// Writes the document without indentation under the GB2312 declaration, replacing the
// file only when the whole text was written. False when it could not be.
bool savexmlfile(const std::string& path, const QDomDocument& doc);

// The element children of a node, in document order (text and comments skipped).
std::vector<QDomElement> xmlchildren(const QDomNode& node);

// Attribute values; the default when the element has no such attribute.
std::string readxmlattr(const QDomElement& e, const char* name, const std::string& def = {});
// "True" or "False" in any letter case, or a decimal number (0 false); anything else
// raises econverterror.
bool readxmlbool(const QDomElement& e, const char* name, bool def);

void writexmlattr(QDomElement& e, const char* name, const std::string& value);
void writexmlattr(QDomElement& e, const char* name, int32_t value);
// Booleans as "True" or "False".
void writexmlbool(QDomElement& e, const char* name, bool value);
