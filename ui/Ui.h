// The whole form layer in one include.
#pragma once

#include "ui/Component.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/FrontEnd.h"
#include "ui/Graphics.h"
#include "ui/Picture.h"
#include "ui/Types.h"
