/*
 * Holds the event and parameter names of the primary analytics service as compile-time constants,
 * so that callers need not spell the texts themselves. Each constant wraps its text in an object
 * that has to be called to be read, and that call checks whether FirebaseAnalyticsManager has
 * started. The result is then passed to LogEvent, as the event name or as the name of a parameter.
 * The text can also be read directly from the field, which skips the check.
 */
#pragma once

#include <string>

namespace zen {

/// A name that the primary analytics service defines. Call it to read it; it is a stand-in until that has started.
struct PredefinedName {
    // Has to point to a text that outlives the constant, as the string literals below do. It must
    // not be null, because the call operator builds a std::string from it.
    const char* name;

    // Checked anew at each call: EventLogin() gives "login" once the service has started and
    // "firebase_unavailable" before that, so a result read early and kept stays wrong. It returns
    // a new string, so a string_view of it is valid only within the full expression that makes the
    // call, as when it is passed straight to LogEvent.
    std::string operator()() const;
};

// For the first argument of LogEvent. The text is what gets reported, so changing one starts a
// different event in the reports, while renaming the member changes nothing there. Static
// constexpr members are implicitly inline, so the header can be included in several source files
// without duplicate definitions.
struct FirebaseAnalyticsEvent {
    static constexpr PredefinedName EventPostScore{"post_score"};
    static constexpr PredefinedName EventLogin{"login"};
    static constexpr PredefinedName EventJoinGroup{"join_group"};
    static constexpr PredefinedName EventGenerateLead{"generate_lead"};
    static constexpr PredefinedName EventEcommercePurchase{"ecommerce_purchase"};
    static constexpr PredefinedName EventPresentOffer{"present_offer"};
    static constexpr PredefinedName EventEarnVirtualCurrency{"earn_virtual_currency"};
    static constexpr PredefinedName EventCampaignDetails{"campaign_details"};
    static constexpr PredefinedName EventBeginCheckout{"begin_checkout"};
    // FirebaseAnalyticsManager::Initialize sends this one itself, right after it sets its flag, so
    // callers need not report it.
    static constexpr PredefinedName EventAppOpen{"app_open"};
    static constexpr PredefinedName EventAddToWishlist{"add_to_wishlist"};
    static constexpr PredefinedName EventAddToCart{"add_to_cart"};
    static constexpr PredefinedName EventAddPaymentInfo{"add_payment_info"};
    static constexpr PredefinedName EventCheckoutProgress{"checkout_progress"};
    static constexpr PredefinedName EventPurchaseRefund{"purchase_refund"};
    static constexpr PredefinedName EventLevelUp{"level_up"};
    static constexpr PredefinedName EventSearch{"search"};
    static constexpr PredefinedName EventRemoveFromCart{"remove_from_cart"};
    static constexpr PredefinedName EventViewSearchResults{"view_search_results"};
    static constexpr PredefinedName EventViewItemList{"view_item_list"};
    static constexpr PredefinedName EventViewItem{"view_item"};
    static constexpr PredefinedName EventTutorialComplete{"tutorial_complete"};
    static constexpr PredefinedName EventTutorialBegin{"tutorial_begin"};
    static constexpr PredefinedName EventSpendVirtualCurrency{"spend_virtual_currency"};
    static constexpr PredefinedName EventSignUp{"sign_up"};
    static constexpr PredefinedName EventShare{"share"};
    static constexpr PredefinedName EventSetCheckoutOption{"set_checkout_option"};
    static constexpr PredefinedName EventSelectContent{"select_content"};
    static constexpr PredefinedName EventUnlockAchievement{"unlock_achievement"};
};

// For the name in an AnalyticsParam or the second argument of LogEvent. These have the same type
// as the event names, so the compiler does not notice when the two are mixed up.
struct FirebaseAnalyticsParameter {
    // Names the device identifier that goes out with app_open. SetUserProperty writes its own
    // literal "value", so a change here would not reach it.
    static constexpr PredefinedName ParameterValue{"value"};
    static constexpr PredefinedName ParameterCharacter{"character"};
    static constexpr PredefinedName ParameterItemList{"item_list"};
    static constexpr PredefinedName ParameterItemName{"item_name"};
    static constexpr PredefinedName ParameterItemLocationId{"item_location_id"};
    static constexpr PredefinedName ParameterItemId{"item_id"};
    static constexpr PredefinedName ParameterItemCategory{"item_category"};
    static constexpr PredefinedName ParameterItemBrand{"item_brand"};
    static constexpr PredefinedName ParameterIndex{"index"};
    static constexpr PredefinedName ParameterGroupId{"group_id"};
    static constexpr PredefinedName ParameterFlightNumber{"flight_number"};
    static constexpr PredefinedName ParameterEndDate{"end_date"};
    static constexpr PredefinedName ParameterDestination{"destination"};
    static constexpr PredefinedName ParameterCurrency{"currency"};
    static constexpr PredefinedName ParameterCreativeSlot{"creative_slot"};
    static constexpr PredefinedName ParameterCreativeName{"creative_name"};
    static constexpr PredefinedName ParameterCP1{"cp1"};
    static constexpr PredefinedName ParameterCoupon{"coupon"};
    static constexpr PredefinedName ParameterContentType{"content_type"};
    static constexpr PredefinedName ParameterContent{"content"};
    static constexpr PredefinedName ParameterCheckoutOption{"checkout_option"};
    static constexpr PredefinedName ParameterItemVariant{"item_variant"};
    static constexpr PredefinedName ParameterCheckoutStep{"checkout_step"};
    static constexpr PredefinedName ParameterLevel{"level"};
    static constexpr PredefinedName ParameterMedium{"medium"};
    static constexpr PredefinedName ParameterVirtualCurrencyName{"virtual_currency_name"};
    static constexpr PredefinedName ParameterTravelClass{"travel_class"};
    static constexpr PredefinedName ParameterTransactionId{"transaction_id"};
    static constexpr PredefinedName ParameterTerm{"term"};
    static constexpr PredefinedName ParameterTax{"tax"};
    static constexpr PredefinedName ParameterStartDate{"start_date"};
    static constexpr PredefinedName ParameterSource{"source"};
    // UserPropertySignUpMethod reads the field of this one instead of calling it, so it gives
    // "sign_up_method" even before the service has started.
    static constexpr PredefinedName ParameterSignUpMethod{"sign_up_method"};
    static constexpr PredefinedName ParameterShipping{"shipping"};
    static constexpr PredefinedName ParameterSearchTerm{"search_term"};
    static constexpr PredefinedName ParameterScore{"score"};
    static constexpr PredefinedName ParameterQuantity{"quantity"};
    static constexpr PredefinedName ParameterPrice{"price"};
    static constexpr PredefinedName ParameterOrigin{"origin"};
    static constexpr PredefinedName ParameterNumberOfRooms{"number_of_rooms"};
    static constexpr PredefinedName ParameterNumberOfPassengers{"number_of_passengers"};
    static constexpr PredefinedName ParameterNumberOfNights{"number_of_nights"};
    static constexpr PredefinedName ParameterLocation{"location"};
    static constexpr PredefinedName ParameterAffiliation{"affiliation"};
    static constexpr PredefinedName ParameterCampaign{"campaign"};
    static constexpr PredefinedName ParameterAdNetworkClickID{"ad_network_click_id"};
    static constexpr PredefinedName ParameterAchievementId{"achievement_id"};
};

} // namespace zen
