#pragma once
#include "framework/dispatch.h"

#include <QString>
#include <exception>

namespace resizing {

// Errors the kit raises itself while it walks the controls.
// A control the records expect is not there.
class NilObjectException : public fw::RuntimeError {
public:
    using fw::RuntimeError::RuntimeError;
};

// A control is not of the class its record names.
class IllegalCastException : public fw::RuntimeError {
public:
    using fw::RuntimeError::RuntimeError;
};

// The error's type as the error report names it ("Nil Object Exception").
QString ErrorTypeName(const std::exception& error);
// The name of an error that is no std::exception at all.
QString UnknownErrorTypeName();

// The text of the error report: four lines, the second empty, each ended by
// the platform's line end.
QString ErrorReportText(const QString& typeName, const QString& message);

} // namespace resizing
