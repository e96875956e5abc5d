// The preface and the acknowledgements: fixed text only.
#pragma once

#include <QObject>

class Page;

class PrefacePage : public QObject {
    Q_OBJECT
public:
    explicit PrefacePage(Page& page);
};
