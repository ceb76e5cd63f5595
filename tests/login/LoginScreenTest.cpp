/*
 * Drives the login, registration and account windows through their fields, buttons and server
 * replies, and checks what they show, send and store. The login tests start from a temporary
 * profile whose stored account does not log in by itself; the account window tests log in first
 * and then change the stored account or feed in replies. Many tests run a table of cases in one
 * scene, so each pass has to clear away what the one before left behind.
 */
#include "base/Files.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/Cookie.h"
#include "core/DeviceInfo.h"
#include "core/Profile.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Palette.h"
#include "login/HandleForgetPasswordCommand.h"
#include "login/views/AccountView.h"
#include "platform/social/SocialManager.h"
#include "social/profile/ChangeUserNameView.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/InitApplication.h"
#include "support/TempFolder.h"
#include "support/game/ViewTest.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRegister = "LoginView/Panel/Panel_Account/Panel_Register/Panel/";

/// The login screen of a player who has logged out, so that it shows its panels.
class LoginScreenTest : public ViewTest {
protected:
    // The order counts: the profile must be open before the cookie is stored, and AutoLogin must
    // be 0 before the scene loads, or the screen would not stay on its panels.
    LoginScreenTest() {
        Profile::Open(m_Temp.Path() / "profile", Profile::SecretPlace::Folder);
        InitCookie::IsInit = true;
        Cookie::SetData(Cookie::USER_DATA, UserData{.AutoLogin = 0});
        Scene::Load(LevelNameEnum::LoginScene);
        Pass(0.5);
    }
    ~LoginScreenTest() override {
        // The flag is static and would carry over into the next test. The profile is closed here
        // because m_Temp is destroyed only after this body has run.
        InitCookie::IsInit = false;
        Profile::Close();
    }

    static Ref<InputField> Field(std::string_view path) { return At(path)->GetComponent<InputField>(); }
    // Takes the path of an input field and judges the colour of the label named Text below it.
    static bool IsRed(std::string_view path) {
        return At(std::string(path) + "/Text")->GetComponent<Label>()->GetColor() == Palette::kBad;
    }

    TempFolder m_Temp;
};

TEST_F(LoginScreenTest, TheRegisterFormStopsAtTheFirstFieldThatFails) {
    Tap("LoginView/Panel/Panel_Start/Button_Account");
    Tap("LoginView/Panel/Panel_Account/Panel_Login/Panel_Button/Button_New");
    struct Case {
        std::string name, password, again, mail, red;
    };
    // The last column names the one field expected to turn red. The passwords of the fifth row
    // differ only in the case of one letter.
    const Case cases[] = {
        {" nova ", "secret1", "secret1", "", "Panel_Account"},
        {"nova 77", "secret1", "secret1", "", "Panel_Account"},
        {"nova#1#", "secret1", "secret1", "", "Panel_Account"},
        {"nova77", "      ", "      ", "", "Panel_Passwd"},
        {"nova77", "secret1", "Secret1", "", "Panel_PasswdConform"},
        {"nova77", "secret1", "secret1", "nova@", "Panel_Email"},
    };
    // The same open form is filled again for each row, so the test also proves that an old mark
    // goes away: Panel_Account is red after the third row and must not be after the fourth.
    for (const Case& form : cases) {
        for (const auto& [field, text] : {std::pair{"Panel_Account", form.name},
                                          {"Panel_Passwd", form.password},
                                          {"Panel_PasswdConform", form.again},
                                          {"Panel_Email", form.mail}}) {
            Field(fmt::format("{}{}/InputField", kRegister, field))->SetText(text);
        }
        Tap("LoginView/Panel/Panel_Account/Panel_Register/Panel_Button/Button_Register");
        for (const char* field : {"Panel_Account", "Panel_Passwd", "Panel_PasswdConform", "Panel_Email"}) {
            EXPECT_EQ(IsRed(fmt::format("{}{}/InputField", kRegister, field)), field == form.red)
                << form.name << " / " << field;
        }
        EXPECT_FALSE(LastSent<CmdReqLogin>()) << form.name;
    }
}

TEST_F(LoginScreenTest, TheLoginFormSendsNothingWithAnEmptyOrInvalidEntry) {
    Tap("LoginView/Panel/Panel_Start/Button_Account");
    constexpr std::string_view kLogin = "LoginView/Panel/Panel_Account/Panel_Login/Panel/";
    const struct {
        const char* name;
        const char* password;
        // Tells the two kinds of refusal apart: a blank entry raises an alert and leaves the name
        // unmarked, while a name with a space inside turns red without an alert.
        bool alert;
    } cases[] = {{"  ", "secret1", true}, {"nova77", "   ", true}, {"nova 77", "secret1", false}};
    for (const auto& [name, password, alert] : cases) {
        // Drops what was sent before, so that the check after the tap sees only this row's
        // traffic.
        TakeSent();
        Field(fmt::format("{}Panel_Account/InputField", kLogin))->SetText(name);
        Field(fmt::format("{}Panel_Passwd/InputField", kLogin))->SetText(password);
        Tap("LoginView/Panel/Panel_Account/Panel_Login/Panel_Button/Button_Login");
        Pass(0.2);
        EXPECT_TRUE(TakeSent().empty()) << name;
        EXPECT_EQ(Alert::HasInstance(), alert) << name;
        EXPECT_EQ(IsRed(fmt::format("{}Panel_Account/InputField", kLogin)), !alert) << name;
        // An alert left open would satisfy HasInstance in the next row; the pass afterwards gives
        // its removal time to finish.
        for (const Ref<Alert>& open : Scene::FindComponents<Alert>()) open->GetNode()->Destroy();
        Pass(0.5);
    }
}

TEST_F(LoginScreenTest, ATypedPasswordIsInNoFileOfTheProfileAndNoLogLine) {
    std::string log;
    // Declared after the string it appends to, so it is destroyed first and never writes to a dead
    // one.
    const Log::Listener listener([&](Log::Level, std::string_view line) { log += line; });
    constexpr std::string_view kPassword = "orbit-999";

    Tap("LoginView/Panel/Panel_Start/Button_Account");
    Field("LoginView/Panel/Panel_Account/Panel_Login/Panel/Panel_Account/InputField")->SetText("vega01");
    Field("LoginView/Panel/Panel_Account/Panel_Login/Panel/Panel_Passwd/InputField")->SetText(kPassword);
    Tap("LoginView/Panel/Panel_Account/Panel_Login/Panel_Button/Button_Login");
    Pass(0.5);
    // The password has to be held in memory at this point; otherwise its absence from the files
    // would prove nothing.
    EXPECT_EQ(Cookie::GetData<UserData>(Cookie::USER_DATA)->Pwd, kPassword);
    // Writes the preferences out now, so that the search below covers them as files too.
    Preferences::Save();

    // Gathers everything to be searched in one string: the log, each file as it is, each file
    // decoded from Base64, and the stored account decoded. Content that does not decode adds
    // nothing.
    std::string files = log;
    for (const auto& entry : fs::recursive_directory_iterator(m_Temp.Path())) {
        const std::string bytes = entry.is_regular_file() ? ReadFile(entry).value_or("") : "";
        files += bytes;
        files += FromBase64(bytes).value_or("");
    }
    files += FromBase64(Preferences::GetString(Cookie::USER_DATA)).value_or("");
    // Finding the account name shows that the search really reaches the stored record, which gives
    // the missing password its weight.
    EXPECT_TRUE(Contains(files, "vega01"));
    EXPECT_FALSE(Contains(files, kPassword) || Contains(files, ToBase64(kPassword)));
}

TEST_F(LoginScreenTest, TheRecoveryPageGetsNoCredentialAndEncodedValues) {
    const std::string address = HandleForgetPasswordCommand::PageAddress(false);
    EXPECT_TRUE(address.ends_with("&lost=False"));
    // The device identifier must appear neither plainly nor in Base64.
    EXPECT_FALSE(Contains(address, DeviceInfo::UniqueIdentifier()) ||
                 Contains(address, ToBase64(DeviceInfo::UniqueIdentifier())));
    EXPECT_TRUE(HandleForgetPasswordCommand::PageAddress(true).ends_with("&lost=True"));
    // Each pair is cut at its first equals sign, so another one in the value counts as unencoded.
    // Plus, slash and equals belong to Base64 and must arrive escaped: "a+b=" as "a%2Bb%3D".
    for (const std::string& pair : Split(address.substr(address.find('?') + 1), '&')) {
        const std::string value = pair.substr(pair.find('=') + 1);
        EXPECT_EQ(value.find_first_of("+/="), std::string::npos) << pair;
    }
}

class AccountWindowTest : public ViewTest {};

TEST_F(AccountWindowTest, ATakenNameLeavesTheFieldToTypeAnother) {
    LogIn();
    const Ref<ChangeUserNameView> view = ChangeUserNameView::Create();
    Settle();
    // Calls the handler directly, as if typing had just ended; this sends the request that the
    // reply below answers.
    view->OnInputEnd("VegaPrime");
    ASSERT_TRUE(LastSent<CmdReqCheckName>());
    const auto field = view->GetNode()->Find("Panel/Panel/InputField")->GetComponent<InputField>();
    EXPECT_FALSE(field->Interactable()) << "while the server is asked";
    Server().Reply(CmdRspCheckName{.flag = 0, .name = "VegaPrime", .type = 3});
    Settle();
    EXPECT_TRUE(field->Interactable());
    // The field is free again but the button stays locked, so the refused name cannot be
    // confirmed.
    EXPECT_FALSE(view->GetNode()->Find("Panel/Panel/Button")->GetComponent<Button>()->Interactable());
    view->GetNode()->Destroy();
}

TEST_F(AccountWindowTest, TheStoredAccountChoosesThePanel) {
    LogIn();
    struct Case {
        UserData account;
        std::string_view panel;
    };
    // The first two rows share a login type and differ in having a password, which separates an
    // account yet to be registered from one to be managed. In the third, login type 2 leads to the
    // social panel although a password is stored.
    const Case cases[] = {
        {{.Name = "device", .LoginType = 0}, AccountView::REG_AND_LOGIN},
        {{.Name = "nova77", .Pwd = "secret1", .LoginType = 0}, AccountView::MANAGE_VIEW},
        {{.Name = "player-id", .Pwd = "player-id", .LoginType = 2}, AccountView::SOCIAL_VIEW},
    };
    for (const Case& stored : cases) {
        // Stored before the window is created, as the window is expected to choose its panel from
        // it; hence a new window for each row.
        Cookie::SetData(Cookie::USER_DATA, stored.account);
        const Ref<AccountView> window = AccountView::Create();
        Settle();
        EXPECT_EQ(window->ViewName(), stored.panel);
        EXPECT_TRUE(window->GetNode()->Find(fmt::format("{}{}", AccountView::PATH, stored.panel))->IsActive());
        Shot(fmt::format("account-{}", stored.panel));
        window->Destroy();
        Settle();
    }
}

TEST_F(AccountWindowTest, ARegistrationIsJudgedByTheAccountJustRegistered) {
    LogIn();
    struct Case {
        bool linkSignIn;
        CmdRspRegist reply;
        bool restarts;
    };
    // Both rows start from the same stored account, so the difference in outcome comes from the
    // registration itself. The row that asks to quit stands last, because nothing in the loop
    // takes that request back.
    const Case cases[] = {
        {false, {.login_name = "nova77", .password = "secret1", .type = 0}, false},
        {true, {.login_name = "g-77", .password = "g-77", .type = 2, .bind_third_part = 1}, true},
    };
    for (const Case& registration : cases) {
        Cookie::SetData(Cookie::USER_DATA, UserData{.Name = "device", .LoginType = 0});
        const Ref<AccountView> window = AccountView::Create();
        Settle();
        if (registration.linkSignIn) {
            // Stands in for a completed social sign-in, which must make the window send its
            // registration before the reply arrives.
            SocialManager::GetInstance()->DispatchEvent(SocialManager::ON_CONNECT_SUCCESS);
            ASSERT_TRUE(LastSent<CmdReqRegist>());
        }
        Receive(registration.reply);
        Settle();
        EXPECT_EQ(Stage::Current().QuitRequested(), registration.restarts) << registration.reply.login_name;
        if (!registration.restarts) EXPECT_EQ(window->ViewName(), AccountView::MANAGE_VIEW);
        window->Destroy();
        Settle();
    }
}

} // namespace
} // namespace zen
