/*
 * Turns a caught error into the type name and text of the kit's error report. ErrorTypeName tests
 * the kit's own error classes before the standard ones, and ErrorReportText joins a heading, a
 * blank line, a type line and a message line.
 */
#include "resizing/elastic_errors.h"

#include <new>
#include <stdexcept>
#include <typeinfo>

namespace resizing {
namespace {

const QString kEndOfLine = QStringLiteral("\n");

template <class T> bool Is(const std::exception& e)
{
    return dynamic_cast<const T*>(&e) != nullptr;
}

} // namespace

QString ErrorTypeName(const std::exception& error)
{
    // A std::bad_cast from a failed dynamic_cast is reported under the same name as the kit's own
    // cast error.
    if (Is<IllegalCastException>(error) || Is<std::bad_cast>(error))
        return QStringLiteral("Illegal Cast Exception");
    if (Is<NilObjectException>(error))
        return QStringLiteral("Nil Object Exception");
    if (Is<std::out_of_range>(error))
        return QStringLiteral("Out Of Bounds Exception");
    if (Is<std::bad_alloc>(error))
        return QStringLiteral("Out Of Memory Exception");
    // Every other error the program or the framework raises.
    return QStringLiteral("Runtime Exception");
}

QString UnknownErrorTypeName()
{
    return QStringLiteral("Unknown Exception");
}

QString ErrorReportText(const QString& typeName, const QString& message)
{
    return QStringLiteral("An Elastic Window error occurred.") + kEndOfLine + kEndOfLine + QStringLiteral("Type: ") +
        typeName + kEndOfLine + QStringLiteral("Message: ") + message + kEndOfLine;
}

} // namespace resizing
