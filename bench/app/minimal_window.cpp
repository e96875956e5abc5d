// SPDX-FileCopyrightText: 2026 The Virand developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The yardstick of the start-up benchmark: one window with one label, reporting when it is shown the way
// the program reports its first paint (a "painted" line on stderr), so both are timed by the same driver.
#include <QApplication>
#include <QLabel>

#include <cstdio>

namespace {

class Label final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!painted) {
            painted = true;
            std::fprintf(stderr, "painted Label\n");
            std::fflush(stderr);
        }
    }

private:
    bool painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Label label(QStringLiteral("Virandol III."));
    label.resize(320, 120);
    label.show();
    return QApplication::exec();
}
