/*
 * Checks that account records, passwords and device ids outlast a restart, and that secrets do not
 * show up readable in the profile's files. The fixture opens a profile in a temporary folder, and
 * Restart opens the same folder again, so what a test reads afterwards has to come from disk.
 * Readable gathers the text of the profile's files to search it for secrets. FullDisk makes writes
 * fail for a while, and another test damages the secrets on disk, to see what survives.
 */
#include "core/Profile.h"
#include "base/Files.h"
#include "core/Cookie.h"
#include "core/DeviceInfo.h"
#include "engine/assets/Preferences.h"
#include "platform/PseudoUniqueIDUtil.h"
#include "support/ExpectError.h"
#include "support/TempFolder.h"
#include "support/game/GameTest.h"

#include <sys/resource.h>

#include <csignal>

namespace zen {
namespace {

namespace fs = std::filesystem;

class ProfileTest : public GameTest {
protected:
    ProfileTest() { Restart(); }
    // Runs before the members are destroyed, so the profile is closed while its folder still
    // exists.
    ~ProfileTest() override { Profile::Close(); }

    void Restart() { Profile::Open(Folder(), Profile::SecretPlace::Folder); }
    fs::path Folder() const { return m_Temp.Path() / "profile"; }
    static Ptr<UserData> Account() { return Cookie::GetData<UserData>(Cookie::USER_DATA); }

    /// Every file of the profile, and the account record out of its Base64.
    std::string Readable() const {
        // The record is stored as Base64, where a search for plain text would miss a password, so
        // it is decoded first. If it is absent or damaged in a way that cannot be decoded, value()
        // throws.
        std::string all = FromBase64(Preferences::GetString(Cookie::USER_DATA)).value();
        for (const auto& entry : fs::recursive_directory_iterator(Folder())) all += ReadFile(entry).value_or("");
        return all;
    }

    TempFolder m_Temp;
};

/// While it lives no file of the process grows past a few bytes: a full disk, as far as the writer can tell.
class FullDisk {
public:
    // Passing the size limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error the writer can handle.
    FullDisk() : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        rlimit full = m_Limit;
        // Lowers the soft limit alone; the hard one stays, so the destructor may raise it again
        // without special rights.
        full.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes back before the signal handler, so no write can meet the low limit with
        // the signal active again.
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }
    // A copy would put the limit and the handler back a second time, perhaps while another object
    // still needs them lowered.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_Limit{};
    void (*m_Handler)(int);
};

TEST_F(ProfileTest, RecordsAreAbsentUntilWrittenAndThrowWhenDamaged) {
    EXPECT_FALSE(Cookie::GetData<VersionData>(Cookie::VERSION_DATA));
    Cookie::SetData(Cookie::VERSION_DATA, VersionData{});
    EXPECT_EQ(Cookie::GetData<VersionData>(Cookie::VERSION_DATA)->SourceVer, "0.0.1");
    Preferences::SetString(Cookie::VERSION_DATA, "not Base64!");
    EXPECT_THROW(Cookie::GetData<VersionData>(Cookie::VERSION_DATA), Error);
}

TEST_F(ProfileTest, ThePasswordSurvivesARestartButCannotBeRead) {
    Cookie::SetData(Cookie::USER_DATA, Share(UserData{.Name = "nova", .Pwd = "open sesame\n"}));
    Restart();
    EXPECT_EQ(Account()->Pwd, "open sesame\n");
    EXPECT_TRUE(Contains(Readable(), "nova"));
    // Looks for the Base64 form too, since a merely encoded password would be as good as readable.
    EXPECT_FALSE(Contains(Readable(), "sesame") || Contains(Readable(), ToBase64("open sesame\n")));
    // The empty name stands for the profile folder itself.
    for (const char* file : {"", "secrets.key", "secrets.dat"}) {
        const fs::perms others = fs::perms::group_all | fs::perms::others_all;
        EXPECT_EQ(fs::status(Folder() / file).permissions() & others, fs::perms::none) << file;
    }

    // Saving the account without a password must also forget the stored one, even across a
    // restart.
    Cookie::SetData(Cookie::USER_DATA, UserData{.Name = "nova"});
    Restart();
    EXPECT_FALSE(Cookie::HasPassword());
}

TEST_F(ProfileTest, AFullDiskKeepsTheLastAccountWholeForTheNextStart) {
    // Made while the disk still has room, so the secrets hold something that the failed writes
    // could spoil.
    const std::string device = DeviceInfo::UniqueIdentifier();
    Cookie::SetData(Cookie::USER_DATA, Share(UserData{.Name = "nova", .Pwd = "sesame"}));
    {
        const FullDisk full;
        const ExpectError error("Cannot save the preferences");
        EXPECT_THROW(Cookie::SetData(Cookie::USER_DATA, Share(UserData{.Name = "vega", .Pwd = "a longer secret"})),
                     Error);
        // Unlike the account above, this record does not throw when the disk is full; the failure
        // shows in the false that Save returns.
        Cookie::SetData(Cookie::VERSION_DATA, VersionData{});
        EXPECT_FALSE(Preferences::Save());
    }
    Restart();
    ASSERT_TRUE(Account());
    EXPECT_EQ(Account()->Name, "nova");
    EXPECT_EQ(Account()->Pwd, "sesame");
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), device);
}

TEST_F(ProfileTest, APasswordStoredInTheClearIsMovedOnFirstRead) {
    // Goes round Cookie::SetData to lay down a record with the password inside it.
    Preferences::SetString(Cookie::USER_DATA, ToBase64(Encode(UserData{.Name = "nova", .Pwd = "sesame"})));
    Preferences::Save();
    EXPECT_EQ(Account()->Pwd, "sesame");
    EXPECT_FALSE(Contains(Readable(), "sesame"));
    // The first read moved the password away, so this one shows that it is found in its new place.
    EXPECT_EQ(Account()->Pwd, "sesame");
}

TEST_F(ProfileTest, DeviceIdsBelongToTheProfileAndAQuickStartNameIsASecret) {
    const std::string device = DeviceInfo::UniqueIdentifier();
    EXPECT_NE(PseudoUniqueIDUtil::GetPseudoUID(), device);
    // An account named after the device id would give that id away, so the name is kept out of the
    // readable files as well.
    Cookie::SetData(Cookie::USER_DATA, UserData{.Name = device});
    Restart();
    EXPECT_EQ(Account()->Name, device);
    EXPECT_FALSE(Contains(Readable(), device));

    Profile::Open(m_Temp.Path() / "other", Profile::SecretPlace::Folder);
    EXPECT_NE(DeviceInfo::UniqueIdentifier(), device);
}

TEST_F(ProfileTest, DamagedSecretsAreSetAsideAndTheGameGoesOn) {
    // Asking for the id creates the secrets, so there is a key to set aside once the data is
    // overwritten.
    DeviceInfo::UniqueIdentifier();
    ASSERT_TRUE(WriteFileAtomically(Folder() / "secrets.dat", std::string(80, 'x')));
    // Declared before the restart because the damage is reported while the profile opens.
    const ExpectError error("damaged");
    Restart();
    EXPECT_TRUE(fs::exists(Folder() / "secrets.key.damaged"));

    const std::string fresh = DeviceInfo::UniqueIdentifier();
    // The new secrets must last like any others, not be made afresh at each start.
    Restart();
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), fresh);
}

} // namespace
} // namespace zen
