#pragma once

// Controls the stand-in server that scripts/with-server started for this program. Texts are in code page 949.
// An order that the server refuses, or cannot be given, throws std::runtime_error.

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace test::server
{

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

enum class Port
{
    Http,
    Https,
    UnknownIssuer,
    WrongName,
    Expired
};

// "localhost:port".
std::string Host(Port port);

// The whole address of a page, for example Url("/member.jsp").
std::string Url(const std::string& path, Port port = Port::Http);

// Empties the store, the records and the faults. The member-API text is Host(Port::Https) again.
void Reset();

// Adds the company of standins/server/sample.py to an empty store. A server that was never reset holds it already.
void LoadSampleCompany();

// What the platform library gives as the member-API text; may be empty.
void SetMemberApi(const std::string& text);

// Runs one SQL statement, with `values` for its question marks. The tables are in standins/server/company.py.
// NULL comes back as an empty text.
Rows Query(const std::string& sql, const Row& values = {});

// The first column of a query's rows.
Row Column(const std::string& sql, const Row& values = {});

struct Request
{
    std::string method;
    std::string path;
    std::string head; // the request line and the headers, as they arrived
    std::string body;
    std::vector<std::pair<std::string, std::string>> fields; // the form, as the server decoded it

    // Empty when there is none. Header names match in any letter case.
    [[nodiscard]] std::string Field(const std::string& name) const;
    [[nodiscard]] std::string Header(const std::string& name) const;
};

// The page requests since the last reset, oldest first; with a target, only those to it.
std::vector<Request> Requests(const std::string& target = {});

// The names of the library functions that reached the server since the last reset, oldest first.
Row LibraryCalls();

// A fault's target is a page's path ("/member.jsp"), a form's mode ("check_id") or a library function's name
// ("FennSvcMemberInsert"). Its turns say which uses of the target it strikes, counting from the order.
struct Turns
{
    int first = 1;
    int times = INT_MAX;
};

constexpr Turns Nth(int use)
{
    return {use, 1};
}

// A page answers status 500, a library function its failure value. The store is not touched.
void Fail(const std::string& target, Turns turns = {});

// The rest are for pages. These three take the page's place, so the path need not be a real one.
void Answer(const std::string& target, int status, const std::string& body, Turns turns = {});
void AnswerRaw(const std::string& target, const std::string& bytes, Turns turns = {}); // then hangs up
void StaySilent(const std::string& target, Turns turns = {});

// How a reply tells where its body ends: its head gives the length, the body comes in chunks that end with an empty
// one, or the server hangs up after it.
enum class Framing
{
    Length,
    Chunks,
    Close
};

// The page does its work and sends its whole reply in that framing. Then it hangs up.
void Send(const std::string& target, Framing framing, Turns turns = {});

// The size of each chunk but the last ones, so that a cut of a multiple of it falls between chunks.
constexpr int kChunkBytes = 16;

// The page does its work but sends only so many bytes of its body (all but so many, when negative), and nothing that
// ends it: the head announces the whole length, or the chunk that the cut falls in is announced whole and the last,
// empty chunk never comes. Then it hangs up.
void Cut(const std::string& target, int bytes, Turns turns = {}, Framing framing = Framing::Length);

// The cuts that only the content can tell from a whole reply, since WinINet ends them as if they had ended.
struct UnannouncedCut
{
    const char* name;
    Framing framing;
    int bytes;
};
inline constexpr UnannouncedCut kUnannouncedCuts[] = {
    {"inside a chunk", Framing::Chunks, -10},
    {"between chunks", Framing::Chunks, 8 * kChunkBytes},
    {"without a length", Framing::Close, -10},
};
// The same under a length, but then it waits for the client to hang up.
void Stall(const std::string& target, int bytes, Turns turns = {});

} // namespace test::server
