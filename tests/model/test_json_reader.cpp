// The JSON reader: every message it gives, each at the byte where the
// parser found the fault, and the places and numbers of what it reads.
#include "json_reader.h"

#include <QTest>

using namespace mapsmith;

namespace {

QByteArray outcome(const QByteArray& text)
{
    const gridwright::Result<JsonValue, JsonError> parsed =
        parseJson(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (parsed)
        return "ok";
    return QByteArray::number(parsed.error().line) + ':' + QByteArray::number(parsed.error().column) + ": " +
           QByteArray::fromStdString(jsonErrorText(parsed.error().code));
}

}  // namespace

class TestJsonReader : public QObject {
    Q_OBJECT

private slots:
    void errorsSayWhatAndWhere_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("error");  // "LINE:COLUMN: message"

        const auto row = [](const char* name, QByteArray text, const char* error) {
            QTest::newRow(name) << text << QByteArray(error);
        };
        row("empty", "", "1:1: the document ends where a value should be");
        row("blanks only", "  \n  ", "2:3: the document ends where a value should be");
        row("cut after a comma", "[1,\n", "2:1: the document ends where a value should be");
        row("plain text", "hello", "1:1: unexpected character");
        row("byte order mark", "\xEF\xBB\xBF{}", "1:1: unexpected character");
        row("trailing comma", "[1,]", "1:4: unexpected character");
        row("broken literal", "[tru]", "1:5: unexpected character");
        row("second document", "[1] 2", "1:5: unexpected text after the end of the document");
        row("no colon", "{\"a\" 1}", "1:6: expected ':' after the key");
        row("no comma in an object", "{\"a\": 1\n \"b\": 2}", "2:2: expected ',' or '}'");
        row("no comma in an array", "[1 2]", "1:4: expected ',' or ']'");
        row("bare key", "{a: 1}", "1:2: expected a key in double quotes");
        row("ends after a comma in an object", "{\"a\": 1, ", "1:10: expected a key in double quotes");
        row("not UTF-8", "[\"\xff\"]", "1:3: the text is not UTF-8");
        row("UTF-8 cut short by the end", "[\"\xeb", "1:3: the text is not UTF-8");
        row("UTF-8 of a surrogate", "[\"\xed\xa0\x80\"]", "1:3: the text is not UTF-8");
        row("ends in a string", "[\"abc", "1:6: the document ends inside a string");
        row("ends after a backslash", "[\"a\\", "1:4: the document ends inside a string");
        row("control character", "[\"a\x01\"]", "1:4: a control character inside a string");
        row("unknown escape", "[\"a\\x\"]", "1:4: unknown escape in a string");
        row("bad hex digits", "[\"\\u12g4\"]", "1:3: expected four hexadecimal digits after \\u");
        row("high surrogate alone", "[\"\\ud800\"]", "1:3: a \\u escape holds half of a surrogate pair");
        row("high surrogate, no low one", "[\"\\ud800\\u0041\"]", "1:3: a \\u escape holds half of a surrogate pair");
        row("low surrogate alone", "[\"\\udc00\"]", "1:2: a \\u escape holds half of a surrogate pair");
        row("low surrogate alone in a key", "{\"\\udc00\": 1}", "1:2: a \\u escape holds half of a surrogate pair");
        row("minus alone", "[-]", "1:3: expected a digit");
        row("minus at the end", "-", "1:2: expected a digit");
        row("no fraction", "[1.]", "1:4: expected a digit after '.'");
        row("no exponent", "[1e+]", "1:5: expected a digit in the exponent");
        row("leading zero in an array", "[01]", "1:3: a number may not start with 0");
        row("leading zero in an object", "{\"a\": -00}", "1:9: a number may not start with 0");
        row("leading zero alone", "01", "1:2: a number may not start with 0");
        row("zero before a bracket", "{\"a\": 0]", "1:8: expected ',' or '}'");
        row("huge exponent", "[1e999]", "1:2: the number is too large");
        row("huge number", "[1" + QByteArray(400, '0') + "]", "1:2: the number is too large");
        row("key twice", "{\"a\": 1, \"a\": 2}", "1:10: a key given twice in one object");
        row("deep nesting", QByteArray(100, '['), "1:66: the document nests deeper than 64 levels");
        // The parser ends a text at a NUL byte; the reader says what stands there.
        row("NUL after the document", QByteArray("[1]\0", 4), "1:4: unexpected text after the end of the document");
        row("NUL in a string", QByteArray("[\"a\0\"]", 6), "1:4: a control character inside a string");
        row("NUL for a value", QByteArray("[\0]", 3), "1:2: unexpected character");
        row("NUL for a colon", QByteArray("{\"a\"\0:1}", 8), "1:5: expected ':' after the key");

        // The root and kMostJsonValues items: the last item is one too many.
        QByteArray many = "[";
        for (std::size_t i = 1; i < kMostJsonValues; ++i)
            many += "0,";
        many += "0]";
        QTest::newRow("too many values")
            << many
            << "1:" + QByteArray::number(many.size() - 1) + ": the document holds more than 100000 values";
        many.chop(3);
        QTest::newRow("as many values as may be") << many + "]" << QByteArray("ok");
    }
    void errorsSayWhatAndWhere()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, error);
        QCOMPARE(outcome(text), error);
    }

    // Places count bytes; strings come decoded, numbers exact or not whole.
    void valuesKnowWhereTheyStand()
    {
        const QByteArray text = "{\"a\\u00e9\": [null, true,\n  \"\xc3\xa9\\n\", -0, 12.5, 1e2, 123456789012345678901234],\n"
                                "\"b\": {\"c\": false}}";
        const gridwright::Result<JsonValue, JsonError> parsed =
            parseJson(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        QVERIFY(parsed.ok());
        QCOMPARE(parsed->members.size(), std::size_t(2));
        QVERIFY(parsed->members[0].key == u"a\u00e9");
        const JsonValue& items = parsed->members[0].value;
        QCOMPARE(items.kind, JsonValue::Kind::Array);
        QCOMPARE((std::pair{items.line, items.column}), (std::pair{1, 13}));
        QCOMPARE(items.items.size(), std::size_t(7));
        const std::pair<int, int> places[] = {{1, 14}, {1, 20}, {2, 3}, {2, 11}, {2, 15}, {2, 21}, {2, 26}};
        for (std::size_t i = 0; i < items.items.size(); ++i)
            QCOMPARE((std::pair{items.items[i].line, items.items[i].column}), places[i]);
        QCOMPARE(items.items[1].boolean, true);
        QVERIFY(items.items[2].text == u"\u00e9\n");
        QVERIFY(items.items[3].whole && items.items[3].integer == 0);
        QVERIFY(!items.items[4].whole);
        QVERIFY(!items.items[5].whole);
        QVERIFY(items.items[6].whole && items.items[6].integer >= 1'000'000'000'000'000LL);
        const JsonValue* c = parsed->members[1].value.member(u"c");
        QVERIFY(c && c->kind == JsonValue::Kind::Boolean && !c->boolean);
        QCOMPARE((std::pair{c->line, c->column}), (std::pair{3, 12}));
    }
};

QTEST_GUILESS_MAIN(TestJsonReader)
#include "test_json_reader.moc"
