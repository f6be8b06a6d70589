#pragma once

// Room for the internal state BaseDialogWidget gains later; what it holds so far is public.
class BaseDialogWidgetPrivate {};
