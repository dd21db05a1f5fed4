/*
 * Checks that an interface text with very deep markup is read whole and in order. Each round
 * builds a document and its expected text side by side, writes the document to the packed root and
 * reads it back through XmlParserController by index.
 */
#include <gtest/gtest.h>

#include <string>

#include "questions/XmlParserController.h"
#include "questions_language/LanguageTestSupport.h"
#include "support/TempFolder.h"

namespace {

class InterfaceTextDepth : public LanguageStateTest {
protected:
    TempFolder packed;
};

TEST_F(InterfaceTextDepth, ADeeplyNestedTextReadsWholeInDocumentOrder) {
    struct Case {
        const char* what;
        int depth;
    };
    // With depth 3 the expected text is "a012deep210z". At 100,000 levels a walk that calls itself
    // for every element could run out of stack.
    const Case cases[] = {{"a few levels", 3}, {"100,000 levels", 100000}};
    for (const Case& c : cases) {
        // <s>a<b>0<b>1 ... deep</b> ... 1</b>0</s>: text before and after every nested element
        std::string document = "<r><s>a";
        std::string expected = "a";
        for (int i = 0; i < c.depth; ++i) {
            document += "<b>" + std::to_string(i % 10);
            expected += std::to_string(i % 10);
        }
        document += "deep";
        expected += "deep";
        for (int i = c.depth - 1; i >= 0; --i) {
            document += "</b>" + std::to_string(i % 10);
            expected += std::to_string(i % 10);
        }
        document += "<![CDATA[z]]></s><s>next</s></r>";
        expected += "z";
        WritePacked(packed.path(), "Localization/Interface/ENGLISH.xml", document);
        GameHarness game{GameHarness::Options{.packedRoot = packed.path().string()}};
        XmlParserController::InvalidateXmlNode();
        EXPECT_EQ(XmlParserController::ReturnLocalizedText(0, false), expected) << c.what;
        // The sibling after the deep element must still be found at index 1.
        EXPECT_EQ(XmlParserController::ReturnLocalizedText(1, false), "next") << c.what;
        Reset();
    }
}

}  // namespace
