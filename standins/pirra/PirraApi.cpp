// The stand-in platform library: every function asks the stand-in server (standins/server/platform_calls.py).

#include "PirraApi.h"

#include "ServerLink.h"

#include <algorithm>

// What a PirraResult points to. The names in fields give the columns of rows: fields[1] names the
// text at rows[r][1].
struct PirraRows
{
    standin::Row fields;
    standin::Rows rows;
};

namespace
{

constexpr int kServiceRefused = 500;

standin::ServerLink g_server;
// Keeps the text alive whose pointer PirraGetMemberApi hands out.
std::string g_memberApi;

// A std::string cannot be built from a null pointer, so null counts as an empty text.
std::string Text(const char* text)
{
    return text ? text : "";
}

// Returns the number of rows, or -1 when the answer carries an error. Without rows the result is
// null, whether or not the call succeeded.
int Query(PirraResult* result, const char* function, const standin::Row& arguments, standin::Row fields)
{
    standin::Answer answer = g_server.Call(function, arguments);
    // Counted before the rows are moved into the result, which leaves the answer without them.
    const int count = static_cast<int>(answer.rows.size());
    // Callers free only a result that has rows.
    *result = count > 0 ? new PirraRows{std::move(fields), std::move(answer.rows)} : nullptr;
    return answer.Succeeded() ? count : -1;
}

// Gives null for a missing result, row or field, so that each getter picks its own substitute. The
// text belongs to the result.
const std::string* FindField(const PirraRows* result, int row, const char* field)
{
    if (!result || row < 0 || static_cast<size_t>(row) >= result->rows.size())
        return nullptr;
    const auto column = std::ranges::find(result->fields, Text(field));
    // The column found among the names is used in the row itself, so a row needs a text for each
    // name.
    return column == result->fields.end() ? nullptr : &result->rows[row][column - result->fields.begin()];
}

} // namespace

int PirraGetChildGroups(PirraResult* result, int64_t parent, int kind)
{
    // Another kind reports no groups without asking the server, and *result keeps its value.
    if (kind != kPirraCompanyGroups)
        return 0;
    return Query(result, __func__, {std::to_string(parent)}, {"ag_name", "ag_seqno", "cg_order"});
}

int FennSvcSvcFullList(PirraResult* result)
{
    return Query(result, __func__, {}, {"st_telnum", "st_telnum_prt"});
}

const char* PirraGetText(PirraResult* result, int row, const char* field, int /*fallback*/)
{
    // The returned pointer lasts until PirraFreeResult; a missing field gives "" and not the
    // fallback.
    const std::string* text = FindField(*result, row, field);
    return text ? text->c_str() : "";
}

int64_t PirraGetInt64(PirraResult* result, int row, const char* field, int fallback)
{
    const std::string* text = FindField(*result, row, field);
    // The fallback stands in for a missing row or field; a text without a number gives 0.
    return text ? standin::ToNumber(*text) : fallback;
}

int PirraGetInt(PirraResult* result, int row, const char* field, int fallback)
{
    return static_cast<int>(PirraGetInt64(result, row, field, fallback));
}

void PirraFreeResult(PirraResult* result)
{
    // Deleting null does nothing, so a query without rows can be freed as well, and clearing the
    // pointer lets a second call pass.
    delete *result;
    *result = nullptr;
}

const char* PirraGetMemberApi(int /*index*/)
{
    // The next call overwrites this text, which ends the life of the pointer given out before.
    g_memberApi = g_server.Call(__func__).Value();
    return g_memberApi.c_str();
}

int64_t FennSvcMemberInsert(int64_t department, const char* id, const char* password, const char* name,
                            const char* mobile, const char* office, const char* home, const char* fax,
                            const char* position, const char* duty, const char* email, const char* postcode,
                            const char* address)
{
    standin::Row arguments{std::to_string(department)};
    // The server receives these texts by position, after the department, with null sent as "".
    for (const char* text : {id, password, name, mobile, office, home, fax, position, duty, email, postcode, address})
        arguments.push_back(Text(text));
    return standin::ToNumber(g_server.Call(__func__, arguments).Value());
}

int FennSvcMemberAddService(const char* line, int64_t member)
{
    // Only the error decides here; a returned value is not looked at.
    const bool assigned = g_server.Call(__func__, {Text(line), std::to_string(member)}).Succeeded();
    return assigned ? kPirraServiceAssigned : kServiceRefused;
}
