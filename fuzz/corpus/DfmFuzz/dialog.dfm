object frmOptions: TfrmOptions
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'Prefrences'
  ClientHeight = 241
  ClientWidth = 408
  Color = clBtnFace
  Position = poOwnerFormCenter
  OnShow = FormShow
  TextHeight = 15
  object gbGeneral: TGroupBox
    Left = 8
    Top = 8
    Width = 392
    Height = 121
    Caption = 'General'
    TabOrder = 0
    object lblLanguage: TLabel
      Left = 16
      Top = 84
      Width = 115
      Height = 15
      Caption = 'Dictionary &language:'
      FocusControl = cbLanguage
    end
    object chbCheckOnOpen: TCheckBox
      Left = 16
      Top = 24
      Width = 360
      Height = 17
      Caption = 'Check the project when it is opened'
      TabOrder = 0
    end
    object chbShowInfo: TCheckBox
      Left = 16
      Top = 48
      Width = 360
      Height = 17
      Caption = 'Show info messages'
      TabOrder = 1
    end
    object cbLanguage: TComboBox
      Left = 144
      Top = 80
      Width = 232
      Height = 23
      Style = csDropDownList
      Hint = 'Language of the dictionary'#13#10'used by the spelling check'
      ShowHint = True
      TabOrder = 3
      Items.Strings = (
        'English (United States)'
        'English (Great Britian)'
        'German')
    end
  end
  object edlUserName: TLabeledEdit
    Left = 96
    Top = 144
    Width = 304
    Height = 23
    EditLabel.Width = 61
    EditLabel.Height = 23
    EditLabel.Caption = '&User name:'
    LabelPosition = lpLeft
    TabOrder = 1
    Text = ''
  end
  object btnHelp: TButton
    Left = 8
    Top = 200
    Width = 75
    Height = 25
    Caption = '&Help'
    TabOrder = 4
    TabStop = False
    Visible = False
  end
  object btnOK: TButton
    Left = 232
    Top = 200
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 2
    OnClick = btnOKClick
  end
  object btnCancel: TButton
    Left = 320
    Top = 200
    Width = 75
    Height = 25
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 3
  end
end
