// Texts in the encodings that web pages, XML workbooks and the parts of a package declare, by the labels that
// browsers know, with the bytes of each as Python's codecs write them.
#pragma once

#include <string>
#include <string_view>

namespace QE
{
struct DeclaredText
{
    std::string label;
    std::string bytes;
    std::u16string_view text; // or the end of the reason for the refusal
};

// "ISO-8859-1" and "us-ascii" name windows-1252, as they do for browsers.
inline const DeclaredText kDeclaredTexts[] = {
    {"windows-1252", "caf\xE9 \x80\x85", u"café €…"},
    {"ISO-8859-1", "\x93quoted\x94 \xA9", u"“quoted” ©"},
    {"us-ascii", "\x99", u"™"},
    {"latin2",
     "\xA3\xF3"
     "d\xBC \xB1\xE6",
     u"Łódź ąć"},
    {"GBK", "\xB5\xE7\xCA\xD3\xBB\xFA", u"电视机"},
    {"big5", "\xB9q\xB5\xF8\xBE\xF7", u"電視機"},
    {"shift_jis",
     "\x83"
     "e\x83\x8C\x83r",
     u"テレビ"},
    {"euc-jp", "\xC6\xFC\xCB\xDC\xB8\xEC", u"日本語"},
    {"koi8-r", "\xED\xCF\xD3\xCB\xD7\xC1", u"Москва"},
    {"windows-1251", "\xCC\xEE\xF1\xEA\xE2\xE0", u"Москва"},
    {"ibm866", "\x8C\xAE\xE1\xAA\xA2\xA0", u"Москва"},
    {"iso-8859-7", "\xC1\xE8\xDE\xED\xE1", u"Αθήνα"},
    {"windows-874", "\xC0\xD2\xC9\xD2\xE4\xB7\xC2", u"ภาษาไทย"},
    {"ks_c_5601-1987", "\xC8\xAB\xB1\xE6\xB5\xBF", u"홍길동"},
    {"utf8", "\xC3\xA9\xF0\x9F\x98\x80", u"é😀"},
};

// Labels of encodings that are not read (the system knows no code page of iso-8859-16, and browsers read hz-gb-2312 as
// no text at all), one of none, bytes that are no text in the encoding that is declared, and encodings whose code page
// the system does not read: each refused with its name.
inline const DeclaredText kRefusedTexts[] = {
    {"iso-8859-16", "\xA1", u"\"iso-8859-16\", which is iso-8859-16, an encoding that is not read"},
    {"hz-gb-2312", "~{5gJS~}", u"\"hz-gb-2312\", which is replacement, an encoding that is not read"},
    {"latin-1", "\xE9", u"\"latin-1\", which names no known encoding"},
    {"shift_jis", "\x81 ", u"the text is not in shift_jis, which it declares"},
    {"utf-8", "\xC0\xCC\xB8\xA7", u"the text is not in utf-8, which it declares"}, // "이름" in code page 949
    // Wine 8 knows neither code page; Windows does.
    {"gb18030", "\xB5\xE7\xCA\xD3\xBB\xFA", u"the text is in gb18030, which the system does not read"},
    {"csISO2022JP",
     "\x1B$BF|K\x5C"
     "8l\x1B(B",
     u"the text is in iso-2022-jp, which the system does not read"},
};
} // namespace QE
