// An editable issue combo set by the code: it shows the issue without matching it against
// every issue (a row per draw), and its completer still completes what the user types.
#include "u_issuemodel.h"

#include "ziz_qtapp.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(issuemodel, AnIssueSetByTheCodeIsNotMatchedAndTypingStillCompletes)
{
    ensureqtapp();
    QComboBox combo;
    combo.setEditable(true);
    tissuemodel issues;
    useissuemodel(&combo, &issues);
    issues.setissues({2009001, 2009002, 2010001});
    QCompleter* completer = combo.completer();
    ASSERT_NE(completer, nullptr);

    const QString before = completer->completionPrefix();
    setissueindex(&combo, 1);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.currentText(), "2009002");
    EXPECT_EQ(completer->completionPrefix(), before) << "the issues were matched against the code's choice";
    ASSERT_EQ(combo.completer(), completer) << "the same completer, still the edit's";
    EXPECT_EQ(combo.lineEdit()->completer(), completer);

    combo.show();
    combo.lineEdit()->setFocus();
    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), "2010");
    EXPECT_EQ(completer->completionPrefix(), "2010");
    EXPECT_EQ(completer->completionCount(), 1);
    EXPECT_EQ(completer->currentCompletion(), "2010001");

    setissueindex(&combo, -1);
    EXPECT_EQ(combo.currentIndex(), -1);
}

} // namespace
