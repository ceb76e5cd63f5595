/*
 * Encrypts and decrypts short texts with RSA through OpenSSL's EVP interface. Both directions go
 * through Transform, which builds a key from the XML with ReadKey, runs the pair of OpenSSL
 * functions it is given and trims the output. The public methods add only the text side: UTF-16
 * bytes, low byte first, and Base64 around the encrypted bytes. No key is kept between calls, so
 * the XML is read anew each time.
 */
#include "net/RSAUtil.h"

#include "base/Strings.h"
#include "core/Xml.h"

#include <memory>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

namespace zen {
namespace {

// A unique_ptr whose deleter is a plain function, so each OpenSSL object is released by its own
// free function, also when Check throws.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) Fail("RSAUtil - The key or the text is unusable");
}

const unsigned char* Unsigned(const std::string& bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

Owned<EVP_PKEY> ReadKey(std::string_view keyXml) {
    const XmlNode key = XmlNode::Parse(keyXml).Find("RSAKeyValue");
    const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder keeps only pointers to the numbers until OSSL_PARAM_BLD_to_param copies them, so
    // they have to live at least that long.
    std::vector<Owned<BIGNUM>> numbers;
    for (const auto& [element, name] : {std::pair{"Modulus", OSSL_PKEY_PARAM_RSA_N},
                                        {"Exponent", OSSL_PKEY_PARAM_RSA_E},
                                        {"D", OSSL_PKEY_PARAM_RSA_D}}) {
        const std::string bytes = FromBase64(key.TextAt(element).value_or("")).value_or("");
        // An element that is missing, empty or not valid Base64 is left out. That is how a key
        // without D comes through for encryption.
        if (bytes.empty()) continue;
        numbers.emplace_back(BN_bin2bn(Unsigned(bytes), static_cast<int>(bytes.size()), nullptr), BN_clear_free);
        Check(OSSL_PARAM_BLD_push_BN(builder.get(), name, numbers.back().get()));
    }

    const Owned<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* made = nullptr;
    Check(EVP_PKEY_fromdata_init(context.get()) > 0 &&
          EVP_PKEY_fromdata(context.get(), &made, EVP_PKEY_KEYPAIR, parameters.get()) > 0);
    return {made, EVP_PKEY_free};
}

/// PKCS #1 v1.5 is the library's default padding.
std::string Transform(const std::string& input, std::string_view keyXml, auto begin, auto run) {
    const Owned<EVP_PKEY> key = ReadKey(keyXml);
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    std::string output(EVP_PKEY_get_size(key.get()), '\0');
    // Goes in as the room available and comes back as the bytes written. A 1024-bit key has room
    // for 128; decrypted text is shorter, hence the substr.
    size_t length = output.size();
    auto* const target = reinterpret_cast<unsigned char*>(output.data());
    Check(begin(context.get()) > 0 && run(context.get(), target, &length, Unsigned(input), input.size()) > 0);
    return output.substr(0, length);
}

} // namespace

std::string RSAUtil::Encrypt(std::string_view text, std::string_view keyXml) {
    std::string bytes;
    // Low byte first: "A" becomes the bytes 41 00 in hexadecimal. The padding takes at least 11
    // bytes, so 128 - 11 = 117 bytes hold 58 units of two; a longer text makes Check throw.
    for (const char16_t unit : ToUtf16(text)) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return ToBase64(Transform(bytes, keyXml, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt));
}

std::string RSAUtil::Decrypt(std::string_view base64, std::string_view keyXml) {
    const std::string bytes =
        Transform(FromBase64(base64).value_or(""), keyXml, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt);
    std::u16string text;
    // Joins the pairs again, low byte first. The bound i + 1 ignores a single byte left over at
    // the end.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(Unsigned(bytes)[i] | Unsigned(bytes)[i + 1] << 8);
    return ToUtf8(text);
}

} // namespace zen
