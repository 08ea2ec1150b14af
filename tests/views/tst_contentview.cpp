#include "Localization.h"
#include "ViewHarness.h"
#include <QtTest>
class Placeholder : public QObject { Q_OBJECT private slots: void none() { QSKIP("later"); } };
VIEWS_TEST_MAIN(Placeholder)
#include "tst_contentview.moc"
