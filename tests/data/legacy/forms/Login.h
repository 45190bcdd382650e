// The login window.
class TLoginForm : public TForm
{
__published:
    TEdit *UserEdit;
    TEdit *PasswordEdit;
};
