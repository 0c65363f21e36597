#pragma once

// The texts that the HTTP clients send and look for.
namespace EHttp
{
inline constexpr char UserAgent[] = "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 10.0; SV1; .NET CLR 1.1.4322)";
inline constexpr char AcceptHeader[] =
    "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, */*\r\n";
inline constexpr char FormContentTypeHeader[] = "Content-Type: application/x-www-form-urlencoded\r\n";
inline constexpr char MultipartBoundary[] = "--MULTI-PARTS-FORM-DATA-BOUNDARY";

inline constexpr char MethodGet[] = "GET";
inline constexpr char MethodPost[] = "POST";
inline constexpr char SchemeHttp[] = "http";
inline constexpr char SchemeHttps[] = "https";

inline constexpr char HeaderSetCookie[] = "Set-Cookie";
inline constexpr char HeaderTransferEncoding[] = "Transfer-Encoding";
inline constexpr char HeaderContentType[] = "Content-Type";
inline constexpr char HeaderContentLength[] = "Content-Length";
inline constexpr char ValueChunked[] = "chunked";
inline constexpr char ParamCharset[] = "charset";
inline constexpr char CharsetEucKr[] = "EUC-KR";
inline constexpr char CharsetUtf8[] = "UTF-8";
} // namespace EHttp
