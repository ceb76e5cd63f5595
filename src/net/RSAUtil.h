#pragma once

#include <string>
#include <string_view>

namespace zen {

/// RSA with PKCS #1 v1.5 padding over a short text, taken as little-endian UTF-16. The frames do not use it.
///
/// `keyXml` is an <RSAKeyValue> with the Base64 elements Modulus, Exponent and, to decrypt, D. Failures throw.
class RSAUtil {
public:
    /// Gives Base64. A key of 1024 bits holds 58 UTF-16 units.
    static std::string Encrypt(std::string_view text, std::string_view keyXml);
    static std::string Decrypt(std::string_view base64, std::string_view keyXml);
};

} // namespace zen
