/*
 * Holds the metainfo XML and the screenshots folder of the source tree against each other, without
 * starting the game. Two tests use the records from listed(), one going from the list to the
 * pictures and one from the pictures to the list. The third reads the XML itself, because it
 * checks each element marked as French and not captions alone. The tests share no state, since
 * each parses the file anew.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

// The screenshots the software centre shows: every one the metainfo lists is a
// picture in the repository, of the size the metainfo states, with something
// drawn on it and a caption in every language of the game; no picture in the
// folder is left unlisted; the French texts keep their no-break spaces.
class TestMetainfoScreenshots : public QObject
{
    Q_OBJECT

    struct Screenshot
    {
        bool isDefault = false;
        QSet<QString> captionLanguages; // "" for the untranslated caption
        QString url;
        // Stays -1 when there is no image element, a size no picture has, so the comparison fails.
        int width = -1;
        int height = -1;
    };

    static QString metainfoPath()
    {
        return QStringLiteral(VENDRALO_SOURCE_DIR "/resources/desktop/io.github.vendralo.Vendralo.metainfo.xml");
    }

    // An unreadable or malformed file gives an empty list, which both callers turn into a failure.
    static QList<Screenshot> listed()
    {
        QList<Screenshot> shots;
        QFile file(metainfoPath());
        if (!file.open(QIODevice::ReadOnly))
            return shots;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("screenshot")) {
                // Captions and images read from here on belong to this record, through last(),
                // until the next screenshot starts.
                shots.append(Screenshot{xml.attributes().value(QLatin1String("type")) == QLatin1String("default"), {}, {}, -1, -1});
            } else if (!shots.isEmpty() && xml.name() == QLatin1String("caption")) {
                const QString language = xml.attributes().value(QLatin1String("xml:lang")).toString();
                // A blank caption is not recorded, so its language is missed later. A child
                // element inside the caption is a reader error and empties the whole result.
                if (!xml.readElementText().trimmed().isEmpty())
                    shots.last().captionLanguages.insert(language);
            } else if (!shots.isEmpty() && xml.name() == QLatin1String("image")) {
                bool ok = false;
                shots.last().width = xml.attributes().value(QLatin1String("width")).toInt(&ok);
                // A width that is no number gives 0 x -1, which matches no picture.
                shots.last().height = ok ? xml.attributes().value(QLatin1String("height")).toInt() : -1;
                shots.last().url = xml.readElementText().trimmed();
            }
        }
        return xml.hasError() ? QList<Screenshot>() : shots;
    }

    // Stops counting at enough: with 64, a photograph of thousands of colours returns 64 after a
    // few pixels or rows.
    static int distinctColours(const QImage &image, int enough)
    {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height() && colours.size() < enough; ++y) {
            for (int x = 0; x < image.width() && colours.size() < enough; ++x)
                colours.insert(image.pixel(x, y));
        }
        return colours.size();
    }

private slots:
    void everyListedScreenshotIsThere()
    {
        const QList<Screenshot> shots = listed();
        // Without this check an empty list would skip the loop below.
        QVERIFY2(shots.size() >= 3, "the solo board, the end of a 1 vs 1 game and the preferences");
        int defaults = 0;
        const QString prefix = QStringLiteral("/resources/desktop/screenshots/");
        for (const Screenshot &shot : shots) {
            defaults += shot.isDefault;
            // The address is the repository's copy of the file.
            const qsizetype at = shot.url.lastIndexOf(prefix);
            // lastIndexOf() gives -1 when the folder is not in the address.
            QVERIFY2(shot.url.startsWith(QLatin1String("https://")) && at > 0, qPrintable(shot.url));
            // The part kept begins with the slash of "/resources", so it can follow the source
            // folder directly.
            const QString file = QStringLiteral(VENDRALO_SOURCE_DIR) + shot.url.mid(at);
            QVERIFY2(QFile::exists(file), qPrintable(file + " is missing"));
            const QImage image(file);
            QVERIFY2(!image.isNull(), qPrintable(file + " is no picture"));
            QCOMPARE(QSize(shot.width, shot.height), image.size());
            QVERIFY2(distinctColours(image, 64) >= 64, qPrintable(file + " is blank or nearly so"));
            // Sets must be equal: a caption in a further language fails as a missing one does, so
            // a new language has to be added here too.
            QCOMPARE(shot.captionLanguages, (QSet<QString>{"", "de", "es", "fr", "it", "nl"}));
        }
        QCOMPARE(defaults, 1);
    }

    void everyPictureInTheFolderIsListed()
    {
        // A retake that renames a picture must not leave the old one behind.
        QSet<QString> names;
        for (const Screenshot &shot : listed())
            names.insert(shot.url.section(u'/', -1));
        const QDir folder(QStringLiteral(VENDRALO_SOURCE_DIR "/resources/desktop/screenshots"));
        // Subfolders are not looked into.
        const QStringList present = folder.entryList(QDir::Files);
        // A missing folder also reads as empty and would otherwise pass.
        QVERIFY(!present.isEmpty());
        for (const QString &name : present)
            QVERIFY2(names.contains(name), qPrintable(name + " is not listed in the metainfo"));
    }

    void frenchTextsKeepTheirNoBreakSpace()
    {
        // As in the game's own French table: a no-break space before ! ? : ;
        // and inside « », so that no sign wraps to a line of its own.
        QFile file(metainfoPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        // The normal and the narrow no-break space both count.
        const auto noBreak = [](QChar c) { return c == QChar(0x00A0) || c == QChar(0x202F); };
        QStringList wrong;
        int french = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.attributes().value(QLatin1String("xml:lang")) != QLatin1String("fr"))
                continue;
            // Takes in the text of nested elements and moves past them, so they are not visited
            // again.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            ++french;
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar c = text.at(i);
                // A sign at the very start counts as wrong, and so does one after a plain space or
                // a letter. The rule knows no exceptions: "12:30" would be reported, as the colon
                // follows a 2.
                const bool before = QStringLiteral("!?:;»").contains(c) && (i == 0 || !noBreak(text.at(i - 1)));
                const bool after = c == u'«' && (i + 1 == text.size() || !noBreak(text.at(i + 1)));
                // A text with two bad signs is added twice; removeDuplicates() below leaves one.
                if (before || after)
                    wrong << text.simplified();
            }
        }
        // atEnd() is also true after a parse error, so without this a file broken halfway would
        // pass on its first half.
        QVERIFY(!xml.hasError());
        QVERIFY2(french > 0, "no French text found");
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }
};

// QImage reads files without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestMetainfoScreenshots)
#include "tst_metainfo_screenshots.moc"
