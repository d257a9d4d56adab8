// aquavox-pseudo-ts IN.ts OUT.ts: writes the pseudo-language's translation file, every source
// text of IN.ts translated by pseudoText(). Texts no longer used (obsolete, vanished) are left out.

#include "i18n/Pseudo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

// One <message> of the input, gathered while its elements are read and written out whole at its
// end tag.
struct Message
{
    QString source;
    QString comment; // the disambiguation, part of the text's identity
    bool numerus = false;
    // Cleared by a <translation> marked obsolete or vanished. A message with no <translation>
    // element stays used.
    bool used = true;
};

// Round trip through UTF-8: toStdString and fromStdString both use it, which is what pseudoText
// expects.
QString pseudo(const QString& text)
{
    return QString::fromStdString(i18n::pseudoText(text.toStdString()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Exit code 2 means a wrong call, and 1 means a file that cannot be read or written.
    if (argc != 3) {
        std::fprintf(stderr, "usage: aquavox-pseudo-ts IN.ts OUT.ts\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "aquavox-pseudo-ts: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    // The output's folder is made first, so OUT.ts can be written into a folder that does not
    // exist yet.
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    // QSaveFile writes to a temporary file and replaces OUT.ts only at commit(), so every early
    // return leaves any earlier OUT.ts as it was.
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "aquavox-pseudo-ts: cannot write %s\n", argv[2]);
        return 1;
    }

    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // The written file is marked English, whatever language IN.ts names; no attribute of the
    // input's TS element is copied.
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));

    Message message;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView name = reader.name();
        if (reader.isStartElement()) {
            if (name == u"context") {
                writer.writeStartElement(QStringLiteral("context"));
            } else if (name == u"name") {
                writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
            } else if (name == u"message") {
                // Reset at each <message>, so the comment or obsolete mark of the previous message
                // cannot carry over.
                message = Message();
                message.numerus = reader.attributes().value(QLatin1String("numerus")) == u"yes";
            } else if (name == u"source") {
                message.source = reader.readElementText();
            } else if (name == u"comment") {
                message.comment = reader.readElementText();
            } else if (name == u"translation") {
                const QStringView type = reader.attributes().value(QLatin1String("type"));
                message.used = type != u"obsolete" && type != u"vanished";
            }
        } else if (reader.isEndElement()) {
            if (name == u"context") {
                writer.writeEndElement();
            } else if (name == u"message" && message.used) {
                writer.writeStartElement(QStringLiteral("message"));
                if (message.numerus)
                    writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
                writer.writeTextElement(QStringLiteral("source"), message.source);
                if (!message.comment.isEmpty())
                    writer.writeTextElement(QStringLiteral("comment"), message.comment);
                writer.writeStartElement(QStringLiteral("translation"));
                // Both plural forms get the same text: the source run through pseudoText.
                if (message.numerus) {
                    // English's two forms, one and many.
                    writer.writeTextElement(QStringLiteral("numerusform"), pseudo(message.source));
                    writer.writeTextElement(QStringLiteral("numerusform"), pseudo(message.source));
                } else {
                    writer.writeCharacters(pseudo(message.source));
                }
                writer.writeEndElement();
                writer.writeEndElement();
            }
        }
    }
    // A malformed IN.ts returns before commit(), so no half-written file replaces OUT.ts.
    if (reader.hasError()) {
        std::fprintf(stderr, "aquavox-pseudo-ts: %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // The exit code is 1 when the finished file could not be put in place.
    return out.commit() ? 0 : 1;
}
