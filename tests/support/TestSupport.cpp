// Fixtures shared by the tests.
#include "TestSupport.h"

#include <QDir>

ScopedWorkDir::ScopedWorkDir()
    : previous(QDir::currentPath())
{
    QDir::setCurrent(dir.path());
}

ScopedWorkDir::~ScopedWorkDir()
{
    QDir::setCurrent(previous);
}
