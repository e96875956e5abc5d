// File stamps where the platform gives no file identity: every stamp is unknown, so every read reads the file.
#include "store/FileStamp.h"

FileStamp FileStamp::of(const QString&)
{
    return {};
}
