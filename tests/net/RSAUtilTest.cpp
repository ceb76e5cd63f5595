/*
 * Checks RSA decryption with an XML key against a text encrypted by another tool and against the
 * class's own output. The key parts are joined inside one root element, with or without the
 * private part.
 */
#include "net/RSAUtil.h"

namespace zen {
namespace {

// A throw-away key, and a text that the openssl command encrypted with it.
const std::string kPublic =
    "<Modulus>1s93SqcMPt/Hkr7JTp7gTltsQsY3rfYHKeRwqUhXnUQR80mtPA6mzeTdrE06KVTNxeGHhZcxImaZ10rURsNVMgWmRCG"
    "vIY6eQXg+OmmeafBkC/FCftMOsoGj//lehJsytQhP4+ewMrCDDYTkfMUd+XHJDHd3wGYKpPQZtrKYZEU=</Modulus><Exponent"
    ">AQAB</Exponent>";
const std::string kPrivate =
    "<D>iya+KhfocNpZ2A/LLCjzOQ80JFVvQDu+DD81VBPO3ct4rVcu51a+a2Y0yycD5D5RRjyAo+N7KsO4KKUKugRTLPJFVE0C3F33w"
    "uRupbZvbysXVI9McheZscGyFtQ/+DnXdKwdE69mkOBiC6PhDgUSvZWI4+viDKx0i+UclUZFmEE=</D>";
const std::string kCipher =
    "WvfGnnLkxxoELplmjEZs+LjKV7ldQALjjNq6gssTUaNX16Ny/3gYYjov1zOTrgx2CJOfbaD9cWWrsMAKzPODoPA11nsO28OMNyH+"
    "DgEz8xoFgkfArfxCYJ8deD/06+IJr/xFOjnmX7+fe3tB11jOCPv1VuiEuWIBbap2s6Njt5A=";

TEST(RSAUtil, DecryptsItsOwnAndForeignCiphers) {
    const std::string publicKey = "<RSAKeyValue>" + kPublic + "</RSAKeyValue>";
    const std::string keyPair = "<RSAKeyValue>" + kPublic + kPrivate + "</RSAKeyValue>";
    // The text mixes Chinese and Latin letters, so the character encoding has to agree with the
    // foreign tool too.
    EXPECT_EQ(RSAUtil::Decrypt(kCipher, keyPair), "星 Nova");
    EXPECT_EQ(RSAUtil::Decrypt(RSAUtil::Encrypt("星 Nova", publicKey), keyPair), "星 Nova");

    // A text too long for the key throws instead of being split into blocks. Decrypting without
    // the private part and encrypting with an empty key throw too.
    EXPECT_THROW(RSAUtil::Encrypt(std::string(59, 'x'), publicKey), Error);
    EXPECT_THROW(RSAUtil::Decrypt(kCipher, publicKey), Error);
    EXPECT_THROW(RSAUtil::Encrypt("x", "<RSAKeyValue/>"), Error);
}

} // namespace
} // namespace zen
