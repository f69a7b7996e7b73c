left Mayor = MC
right Bao = Site2StaffA

[Site2StaffALv1]
Bao: The early bird catches the worm. The late panda did not want a worm. | 일찍 일어난 새는 벌레를 잡고, 늦은 판다는 벌레가 싫다 했지요.
Mayor: You must be Bao. Can you look after the two lower floors? | 찐빵 씨죠? 아래 두 층을 맡아 줄 수 있나요?
Bao: A guest with tea sits down. A guest who sits stays for a second cup. | 차를 받은 손님은 앉고, 앉은 손님은 한 잔 더 하는 법.
Mayor: Is that an ancient saying? | 오래된 격언인가요?
Bao: It will be. | 세월이 가면 그리되겠지요.
Bao: I work like the storm and rest like the mountain. Today, the mountain. | 일은 폭풍처럼, 휴식은 태산처럼. 우선 태산부터 하겠습니다.

[Site2StaffALv4]
Mayor: Everybody loves your tea, Bao. Why do you sigh at it? | 다들 찐빵 씨 차를 좋아하는데 왜 한숨을 쉬어요?
Bao: The moon in the puddle is admired by all but the moon. | 웅덩이에 뜬 달은 모두가 칭찬하나 달만은 흡족지 않은 법.
? Meaning? | 무슨 뜻이에요?
? Could I have that without the moon? | 달은 빼고 말해 줄래요?
Bao: It is not as good as my master's. | 스승님 차만 못하다는 뜻입니다.
Bao: When I left, she gave me her secret in this tin. To open when all else fails. | 하산할 때 비법을 이 통에 담아 주셨지요. 정 안 되면 열라고.
Mayor: And you've never looked? | 한 번도 안 열어 봤어요?
Bao: The wise do not hurry. Also, the lid is very tight. | 현자는 서두르지 않습니다. 뚜껑이 빡빡하기도 하고요.

[Site2StaffALv7]
Bao: All else has failed. Hold the tin, Mayor, and I shall twist. | 정 안 되는 때가 왔습니다. 통을 잡으세요. 제가 돌리지요.
Mayor & Bao: Hnnngh! | 끄으응!
Mayor: There are no leaves in here. Only a cup. | 찻잎은 없어요. 찻잔 하나뿐인데요.
Bao: But I have a cup. She knows that I have a cup. | 잔은 저도 있습니다. 스승님도 그걸 아시고요.
Mayor: Is there a proverb for this? | 이럴 때 쓰는 격언은 없어요?
Bao: He who carries a tin for nine years... he who... oh, bother. | 구 년간 깡통을 지고 다닌 자는... 그자는... 에잇, 몰라.
Bao: I shall go and drink my tea in the stockroom, as always, and think. | 늘 그랬듯 창고에서 혼자 차나 마시며 생각해 보렵니다.

[Site2StaffALv10]
Mayor: So this is where you take your break. May I? It's been a long day. | 여기서 쉬는군요. 앉아도 돼요? 긴 하루였어요.
Bao: The crate welcomes all. But I have only my own cup. Ah. And this one. | 궤짝은 누구나 반깁니다. 한데 잔이 제 것뿐. 아, 이게 있군요.
Mayor: Mm. Listen to the rain on the roof. | 음. 지붕에 빗소리 좀 들어 봐요.
Bao: ...Mayor. What did you put in the pot? | ...촌장님. 주전자에 뭘 넣으셨습니까?
? Nothing at all. | 아무것도요.
? I only sat down. | 전 앉기만 했는데요.
Bao: This is it. This is her tea. The same leaves as yesterday, the same water. | 이겁니다. 스승님의 차입니다. 잎도 물도 어제와 같은데요.
Mayor: Did you ever drink hers alone? | 스승님 차를 혼자 마신 적이 있어요?
Bao: Never once. Oh, that sly old woman. It was not a cup. It was a second cup. | 한 번도요. 아, 짓궂은 분. 그냥 잔이 아니라 둘째 잔이었군요.
Mayor: I feel a proverb coming. | 격언이 나올 차례 같은데요.
Bao: No. Only this: same time tomorrow? | 아니요. 이 말뿐입니다. 내일도 이 시간에 오시겠습니까?
