#pragma once

#include "mfc/EHttp.h"
#include "util/EList.h"
#include "util/EUrl.h"

// One form parameter.
struct CEHttp::_PARAM
{
    enum class Kind
    {
        Text,
        File, // for a multipart request; the value is the file's path
    };

    enum class Option
    {
        None,
        UrlEncode,     // of a text
        GeneratedName, // of a file: the server is not told its real name
    };

    CEString name;
    CEString value; // as it will be sent
    Kind kind = Kind::Text;
    Option option = Option::None;
    int index = 0; // its position in the request
};

// An address and the form to send there.
class CEHttp::Request
{
public:
    using Scheme = EHttp::Scheme;

    enum class Method
    {
        None,
        Get,
        Post,
        Multipart,
    };

    virtual ~Request() = default;

    // Leaves out the blanks around the address, and keeps its scheme in lower case. Also makes the method Post, sets
    // the scheme's kind, which is Unknown for a scheme that is neither http nor https, and gives the address the
    // kind's port when it names none.
    Request& SetUrl(ETextView url);

    Request& AddParam(ETextView name, ETextView value, _PARAM::Kind kind = _PARAM::Kind::Text,
                      _PARAM::Option option = _PARAM::Option::UrlEncode);
    // A number, as its decimal text.
    Request& AddParam(ETextView name, int64_t value);
    // The address stays.
    virtual void ClearParams() { m_params.Clear(); }
    [[nodiscard]] const CEList<_PARAM>& GetParams() const { return m_params; }

    // The address's own query, then the parameters: the body of a Post and the query of a Get.
    [[nodiscard]] CEString BuildQuery() const;

    CEUrl m_url;
    Scheme m_scheme = Scheme::Unknown; // CEHttp sends nothing for Unknown
    Method m_method = Method::None;
    int m_timeoutMs = 0;  // for connecting, each send and each receive; 0 is EHttp::kDefaultTimeoutMs
    bool m_trace = false; // see CEHttp::GetTraceLines

private:
    CEList<_PARAM> m_params;
};
