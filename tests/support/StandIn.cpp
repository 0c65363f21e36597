/*
 * Turns each call into a named order with text arguments, sends it over one link and returns the
 * rows of the answer. Faults share a single order whose action word and two operands vary; queries
 * and recorded requests come back as rows that are unpacked here. Ports are read from environment
 * variables.
 */
#include "support/StandIn.h"

#include "ServerLink.h"

#include <array>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace test::server
{
namespace
{

Rows Order(const std::string& name, const Row& arguments = {})
{
    // Created by the first order and then shared by all later ones in the program.
    static standin::ServerLink link;
    standin::Answer answer = link.Call(name, arguments);
    if (!answer.Succeeded())
        throw std::runtime_error(name + ": " + answer.error);
    return std::move(answer.rows);
}

// What the number and the data mean depends on the action: a status and a body for "answer", a
// byte count and a framing for "cut". Nth(2) is sent as "2", "1": from the second use, once.
void OrderFault(const std::string& target, const char* action, int number, const std::string& data, Turns turns)
{
    Order("test.fault",
          {target, action, std::to_string(number), data, std::to_string(turns.first), std::to_string(turns.times)});
}

// As standins/server/web.py names them.
std::string FramingName(Framing framing)
{
    // Indexed by the enum's value, so the names must keep the order of Framing.
    constexpr std::array kNames{"length", "chunks", "close"};
    return kNames.at(static_cast<size_t>(framing));
}

} // namespace

std::string Host(Port port)
{
    // In the order of Port; at() throws for a port that has no variable here.
    constexpr std::array kVariables{"ZUP_HTTP_PORT", "ZUP_HTTPS_PORT", "ZUP_UNKNOWN_ISSUER_PORT", "ZUP_WRONG_NAME_PORT",
                                    "ZUP_EXPIRED_PORT"};
    return "localhost:" + std::to_string(standin::PortFrom(kVariables.at(static_cast<size_t>(port))));
}

std::string Url(const std::string& path, Port port)
{
    return (port == Port::Http ? "http://" : "https://") + Host(port) + path;
}

void Reset()
{
    Order("test.reset");
}

void LoadSampleCompany()
{
    Order("test.sample");
}

void SetMemberApi(const std::string& text)
{
    // Without a WHERE clause this sets the text for every row of the table.
    Query("UPDATE company SET member_api = ?", {text});
}

Rows Query(const std::string& sql, const Row& values)
{
    // The statement goes first and the values follow in the order of their question marks.
    Row arguments{sql};
    arguments.insert(arguments.end(), values.begin(), values.end());
    return Order("test.query", arguments);
}

Row Column(const std::string& sql, const Row& values)
{
    Row column;
    for (const Row& row : Query(sql, values))
        column.push_back(row.at(0));
    return column;
}

std::string Request::Field(const std::string& name) const
{
    // The first field of that name wins. A missing field and an empty one look the same to the
    // caller.
    for (const auto& [fieldName, value] : fields)
    {
        if (fieldName == name)
            return value;
    }
    return {};
}

std::string Request::Header(const std::string& name) const
{
    // The colon belongs to the prefix, so that "Accept" does not match "Accept-Encoding".
    const std::string prefix = name + ':';
    std::istringstream lines(head);
    for (std::string line; std::getline(lines, line);)
    {
        if (_strnicmp(line.c_str(), prefix.c_str(), prefix.size()) == 0)
        {
            const size_t start = line.find_first_not_of(' ', prefix.size());
            // getline leaves the carriage return on the line. In "Host: abc\r" the value starts at
            // 6 and the return is at 9, so three characters are taken.
            return line.substr(start, line.find('\r') - start);
        }
    }
    return {};
}

std::vector<Request> Requests(const std::string& target)
{
    constexpr size_t kFirstField = 4;
    std::vector<Request> requests;
    for (const Row& row : Order("test.requests"))
    {
        // Four fixed columns come first, then form names and values in turn; a name without a
        // value makes at() throw.
        Request request{row.at(0), row.at(1), row.at(2), row.at(3), {}};
        for (size_t name = kFirstField; name < row.size(); name += 2)
            request.fields.emplace_back(row[name], row.at(name + 1));
        // A target may be a path or a form's mode, so "check_id" finds requests to whichever page
        // received it.
        if (target.empty() || target == request.path || target == request.Field("mode"))
            requests.push_back(std::move(request));
    }
    return requests;
}

Row LibraryCalls()
{
    // The names arrive as one row, which must be there even when it is empty.
    return Order("test.calls").at(0);
}

void Fail(const std::string& target, Turns turns)
{
    constexpr int kServerError = 500;
    Answer(target, kServerError, {}, turns);
}

void Answer(const std::string& target, int status, const std::string& body, Turns turns)
{
    OrderFault(target, "answer", status, body, turns);
}

void AnswerRaw(const std::string& target, const std::string& bytes, Turns turns)
{
    OrderFault(target, "raw", 0, bytes, turns);
}

void StaySilent(const std::string& target, Turns turns)
{
    OrderFault(target, "silence", 0, {}, turns);
}

void Send(const std::string& target, Framing framing, Turns turns)
{
    OrderFault(target, "send", 0, FramingName(framing), turns);
}

void Cut(const std::string& target, int bytes, Turns turns, Framing framing)
{
    OrderFault(target, "cut", bytes, FramingName(framing), turns);
}

void Stall(const std::string& target, int bytes, Turns turns)
{
    OrderFault(target, "stall", bytes, FramingName(Framing::Length), turns);
}

} // namespace test::server
