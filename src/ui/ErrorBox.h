// The program's error box: caption "Virandol III.", the error icon, the error's text ending in a full stop.
#pragma once

#include "common/ErrorReporter.h"

class QWidget;

class ErrorBox final : public ErrorReporter {
public:
    void report(const QString& text) override;
};
