#include "Data/AddressSync.h"

#include "Data/SiblingLibraries.h"
#include "Settings.h"
#include "util/AceXmlParser.h"
#include "util/Encoding.h"

#include <string>

SyncKeys g_SyncKeys;

namespace
{
constexpr char kSyncPage[] = "/data/sync.jsp";
constexpr char kAddressTable[] = "AD";
constexpr int kReplyOk = 200;

enum class Outcome
{
    NothingToRecord,
    Complete,
    Failed,
};

ETextView AttributeText(const CAceXmlNode& node, const char* name)
{
    const CAceXmlAttr* attribute = node.FindAttr(name);
    return attribute ? attribute->m_value.View() : ETextView("");
}

int64_t AttributeNumber(const CAceXmlNode& node, const char* name)
{
    return CAceStr::ToInt64(AttributeText(node, name).data(), 0, 0);
}

// The date of the last complete sync, empty if there was none. Nothing when the library cannot be asked.
std::optional<std::string> ReadOrCreateSyncRow()
{
    MAV::SyncInfo info{};
    const std::optional<int> found = CALL_ADDR(MAV_GetSyncInfo, &info, kAddressTable);
    if (!found)
        return std::nullopt;
    if (*found == 0)
    {
        const CEString insert =
            CEString::Format("INSERT INTO sync_info (sc_seqno, cg_seqno, mi_seqno, si_table, si_date) VALUES (%d, "
                             "%lld, %lld, '%s', NULL)",
                             g_SyncKeys.sc_seqno, g_SyncKeys.cg_seqno, g_SyncKeys.mi_seqno, kAddressTable);
        if (!CALL_ADDR(MAV_Exec, insert.c_str()))
            return std::nullopt;
    }
    return std::string(RecordText(info.date));
}

bool RequestChanges(const std::string& since)
{
    const CEString address = Settings::SyncServerPage(kSyncPage);
    if (address.IsEmpty())
        return false;
    g_AddrHttpClient.ClearParams();
    g_AddrHttpClient.AddParam("mode", kAddressTable);
    g_AddrHttpClient.AddParam("cg_seqno", g_SyncKeys.cg_seqno);
    g_AddrHttpClient.AddParam("sync_date", since.c_str());
    return g_AddrHttpClient.Request(address.c_str());
}

// The statements are UTF-8 whatever the reply declares, so they are converted here unless the parser has done it.
Outcome RunStatements(const CAceXmlNode& changes, bool converted)
{
    bool ran = false;
    bool failed = false;
    for (const CAceXmlNode& change : changes.Children())
    {
        const std::string sql =
            converted ? std::string(change.m_text.View()) : ERecode(change.m_text, kUtf8CodePage, kAnsiCodePage);
        const std::optional<int64_t> result = CALL_ADDR(MAV_Exec, sql.empty() ? nullptr : sql.c_str());
        if (!result)
            return Outcome::NothingToRecord;
        if (*result >= 0)
            ran = true;
        else if (static_cast<int32_t>(AttributeNumber(change, "cnt")) >= 1)
            failed = true;
    }
    if (failed)
        return Outcome::Failed;
    return ran ? Outcome::Complete : Outcome::NothingToRecord;
}

// A date that the sync record could not give back whole is not kept: the next sync then starts from the beginning.
std::string DateLiteral(std::string_view date)
{
    if (date.size() >= sizeof MAV::SyncInfo::date)
        return "NULL";
    std::string literal = "'";
    for (const char c : date)
        literal.append(c == '\'' ? 2 : 1, c);
    return literal + "'";
}

void RecordSyncDate(const std::string& literal)
{
    const CEString update =
        CEString::Format("UPDATE sync_info SET si_date = %s WHERE sc_seqno = %d AND cg_seqno = %lld AND mi_seqno = "
                         "%lld AND si_table = '%s'",
                         literal.c_str(), g_SyncKeys.sc_seqno, g_SyncKeys.cg_seqno, g_SyncKeys.mi_seqno, kAddressTable);
    CALL_ADDR(MAV_Exec, update.c_str());
}
} // namespace

void SyncAddressInfo()
{
    const std::optional<std::string> lastDate = ReadOrCreateSyncRow();
    if (!lastDate || !RequestChanges(*lastDate))
        return;

    CAceXmlNode reply;
    CAceXmlParser parser(&reply, g_AddrHttpClient.GetAnswer());
    parser.Parse();
    const CAceXmlNode* changes = reply.FindChild("quarn_data");
    // Half a reply would be recorded as a complete sync, and its other half never be asked for again.
    if (!changes || !reply.IsComplete() || AttributeNumber(*changes, "result") != kReplyOk)
        return;

    const Outcome outcome = RunStatements(*changes, parser.WasConverted());
    if (outcome != Outcome::NothingToRecord)
        RecordSyncDate(outcome == Outcome::Complete ? DateLiteral(AttributeText(*changes, "date")) : "NULL");
}
