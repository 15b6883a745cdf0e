// A change of language reaches every window at once: the ones open at the
// time change their texts, and the menu items and tool tips around them too.
#include "ui/advanced_dialog.h"
#include "ui/continent_window.h"
#include "ui/help_window.h"
#include "ui/message_window.h"
#include "ui/network_window.h"
#include "ui/window_words.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace tarkhal {
namespace {

using test::WindowFixture;

// A group box shows its words in its title and a button in its text; any other widget gives its
// window title, so the same call reads frames, buttons and, for the rest, whatever title they
// carry.
QString captionOf(const QWidget* w) {
    if (const auto* f = qobject_cast<const QGroupBox*>(w)) return f->title();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return w->windowTitle();
}

// The side windows are opened before any change of language, so the test checks that windows
// already on screen follow the change, not only windows built afterwards.
TEST(WindowLanguage, OpenWindowsMenusAndTipsChangeWithTheLanguage) {
    WindowFixture f;
    MainWindow& w = f.w();
    const test::SideWindows opened = f.openSideWindows();
    NetworkWindow* network = opened.network;
    MessageWindow* message = opened.message;
    AdvancedDialog* advanced = opened.advanced;
    HelpWindow* help = opened.help;
    ContinentWindow* continents = opened.continents;
    // The Advanced dialog is looked up with findChild and may be null, and the checks below call
    // it directly, so the test stops here when it is missing.
    ASSERT_NE(advanced, nullptr);
    // A window that failed to show would make the test prove nothing about open windows, so each
    // one must be visible before the language changes.
    for (QWidget* window : opened.all())
        ASSERT_TRUE(window->isVisible()) << window->objectName().toStdString();
    // A missing child is recorded as a failure that carries its name; an ASSERT cannot be used
    // here because gtest's ASSERT macros need a function that returns void.
    auto named = [](QWidget* in, const char* name) {
        auto* found = in->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };

    using T = WindowText;
    // Each entry pairs a reader with the text it should show. The reader captures by reference and
    // runs at check time, so it sees the widgets after each call to useLanguage, not as they were
    // when the table was built.
    const struct {
        std::function<QString()> shown;
        WindowText text;
    } checks[] = {
        {[&] { return network->windowTitle(); }, T::NetworkTitle},
        {[&] { return captionOf(named(network, "frmRefresh")); }, T::RefreshRate},
        {[&] { return named(network, "optJoin")->toolTip(); }, T::JoinAWarTip},
        {[&] { return captionOf(named(network, "cmdConnect")); }, T::Connect},
        {[&] { return message->windowTitle(); }, T::MessageTitle},
        {[&] { return captionOf(named(message, "cmdOK")); }, T::Hide},
        {[&] { return named(message, "chkRecipient5")->toolTip(); }, T::ToGrayArmy},
        {[&] { return advanced->windowTitle(); }, T::AdvancedTitle},
        {[&] { return captionOf(named(advanced, "fraMissions")); }, T::MissionOptions},
        {[&] { return named(advanced, "advOption6")->toolTip(); }, T::GrayLuminosityTip},
        {[&] { return captionOf(named(help, "cmdBack")); }, T::HelpBack},
        {[&] { return help->windowTitle().left(words(T::HelpTitle, f.g().language).size()); },
         T::HelpTitle},
        {[&] { return continents->windowTitle(); }, T::ContinentsTitle},
        {[&] { return captionOf(named(continents, "cmdClose")); }, T::Close},
        {[&] { return w.action("mnuFileNetwork")->text(); }, T::MenuNetworkSetup},
        {[&] { return w.action("mnuOptAdvanced")->text(); }, T::MenuAdvanced},
        {[&] { return w.action("mnuOptMessage")->text(); }, T::MenuComposeMessage},
        {[&] { return w.action("hlpContMap")->text(); }, T::MenuContinentMap},
        {[&] { return w.action("mnuHelpAbout")->text(); }, T::MenuAbout},
        {[&] { return w.action("mnuColourBlind")->text(); }, T::MenuColourBlind},
        {[&] { return w.windowTitle().left(words(T::SetupCaption, f.g().language).size()); },
         T::SetupCaption},
        {[&] { return w.tool(7)->toolTip(); }, T::ToolMessage},
        {[&] { return w.tool(10)->toolTip(); }, T::ToolContinentMap},
        {[&] { return captionOf(named(w.setupPanel(), "cmdAdvanced")); }, T::SetupAdvanced},
        {[&] { return w.setupPanel()->playerSelect(0)->itemText(4); }, T::IntelligentComputer},
    };
    // The fixture stores language "0", which the startup tests treat as English. The first pass to
    // Italian is therefore a real change, and the second pass checks the way back to English.
    for (int language : {kItalian, kEnglish}) {
        f.useLanguage(language);
        for (const auto& c : checks) {
            // Every text checked differs between the languages.
            ASSERT_NE(words(c.text, kItalian), words(c.text, kEnglish));
            // The help title and the setup caption are cut to the length of the expected words in
            // the current language, because those titles carry more text after the words being
            // checked.
            EXPECT_EQ(c.shown(), words(c.text, language))
                << "text " << static_cast<int>(c.text) << " in language " << language;
        }
    }

    // The connect button names what it does now, in the language of the moment.
    qobject_cast<QRadioButton*>(named(network, "optHost"))->click();
    // After the loop the language is English, and choosing to host turns the connect button into
    // the Listen button.
    EXPECT_EQ(captionOf(named(network, "cmdConnect")), words(T::Listen, kEnglish));
    // The language now changes while hosting is chosen, so the caption has to follow both the mode
    // and the language together.
    f.useLanguage(kItalian);
    EXPECT_EQ(captionOf(named(network, "cmdConnect")), words(T::Listen, kItalian));
}

// Windows built after the change come in the new language, the modal ones among them.
TEST(WindowLanguage, WindowsBuiltLaterComeInTheLanguage) {
    WindowFixture f;
    // Only the language changes here; the windows read below are reached through the main window
    // afterwards.
    f.useLanguage(kItalian);
    EXPECT_EQ(f.w().networkWindow()->windowTitle(), words(WindowText::NetworkTitle, kItalian));
    EXPECT_EQ(f.w().messageWindow()->windowTitle(), words(WindowText::MessageTitle, kItalian));
    // Triggering About blocks in the dialog's own event loop; modalTexts reads its title and
    // labels from a timer 100 ms later and then accepts the dialog, which ends the trigger.
    const QStringList seen = test::modalTexts([&f] { f.w().action("mnuHelpAbout")->trigger(); });
    EXPECT_TRUE(seen.contains(words(WindowText::AboutTitle, kItalian)))
        << seen.join('|').toStdString();
    EXPECT_TRUE(seen.contains(words(WindowText::AboutDescription, kItalian)));
    // The version label is built in Italian too, not only the title and the description.
    EXPECT_TRUE(seen.contains(QStringLiteral("Versione 1.0.0")));

    // Without a web browser the home page's message says so in Italian.
    f.w().helpMenu().openUrl = [](const QUrl&) { return false; };
    // The answerer is set up after openUrl is made to fail, so the only message box it meets is
    // the one reporting that the home page could not be opened.
    test::ModalAnswerer answerer;
    f.w().action("hlpTKhome")->trigger();
    // Exactly one box means that the failed launch showed a single message and nothing else popped
    // up.
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(answerer.texts[0].startsWith(QStringLiteral("Non è stato possibile avviare")))
        << answerer.texts[0].toStdString();
}

} // namespace
} // namespace tarkhal
